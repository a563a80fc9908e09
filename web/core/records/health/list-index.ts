// Positions of records in a list by their id, so that a record replaced or
// looked up by id costs no search. Kept beside the list, outside the state;
// rebuilt when the list changed behind its back.

interface ListIndex {
  positions: Map<string, number>;
  length: number;
}

const indexes = new WeakMap<object, ListIndex>();

function build<T>(list: readonly T[], idOf: (item: T) => string): ListIndex {
  const positions = new Map<string, number>();
  list.forEach((item, i) => {
    const id = idOf(item);
    if (!positions.has(id)) positions.set(id, i);
  });
  const index = { positions, length: list.length };
  indexes.set(list, index);
  return index;
}

/** The position of the first record with this id, or -1. */
export function positionById<T>(list: readonly T[], id: string, idOf: (item: T) => string): number {
  let index = indexes.get(list);
  if (!index || index.length !== list.length) index = build(list, idOf);
  let i = index.positions.get(id);
  if (i !== undefined && (i >= list.length || idOf(list[i]!) !== id)) {
    i = build(list, idOf).positions.get(id);
  }
  return i ?? -1;
}

/** Appends a record and notes its position. */
export function appendById<T>(list: T[], item: T, idOf: (item: T) => string): void {
  const index = indexes.get(list);
  list.push(item);
  if (!index || index.length !== list.length - 1) return;
  const id = idOf(item);
  if (!index.positions.has(id)) index.positions.set(id, list.length - 1);
  index.length = list.length;
}
