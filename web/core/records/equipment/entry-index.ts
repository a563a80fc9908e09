// A machine's repairs and fill-ups found by their id without a pass over the list: an index per
// list, made from the list the first time it is asked for and kept with it by every change here.

const indexes = new WeakMap<object[], Map<string, object>>();

function indexOf<T extends object>(list: T[], idOf: (entry: T) => string): Map<string, T> {
  let index = indexes.get(list) as Map<string, T> | undefined;
  if (!index) {
    index = new Map(list.map((entry) => [idOf(entry), entry]));
    indexes.set(list, index as Map<string, object>);
  }
  return index;
}

/** The entry of the list with this id, or undefined. */
export function entryById<T extends object>(list: T[], id: string, idOf: (entry: T) => string): T | undefined {
  return indexOf(list, idOf).get(id);
}

/** Adds an entry to the list's index; the caller puts it in the list. */
export function noteEntry<T extends object>(list: T[], entry: T, idOf: (entry: T) => string): void {
  indexOf(list, idOf).set(idOf(entry), entry);
}

/** Takes the entry with this id out of the list and its index. */
export function removeEntry<T extends object>(list: T[], id: string, idOf: (entry: T) => string): void {
  const index = indexOf(list, idOf);
  const entry = index.get(id);
  if (!entry) return;
  index.delete(id);
  list.splice(list.indexOf(entry), 1);
}
