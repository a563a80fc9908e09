// Keeping a list sorted when an entry's sort key changes, without sorting it again: the result is
// what a stable sort of the list would give.

export type Order<T> = (a: T, b: T) => number;

/** The first position whose entry sorts after `item` (after every equal one). */
function upperBound<T>(list: readonly T[], item: T, order: Order<T>): number {
  let lo = 0;
  let hi = list.length;
  while (lo < hi) {
    const mid = (lo + hi) >>> 1;
    if (order(list[mid]!, item) <= 0) lo = mid + 1;
    else hi = mid;
  }
  return lo;
}

/** The first position whose entry does not sort before `item`. */
function lowerBound<T>(list: readonly T[], item: T, order: Order<T>): number {
  let lo = 0;
  let hi = list.length;
  while (lo < hi) {
    const mid = (lo + hi) >>> 1;
    if (order(list[mid]!, item) < 0) lo = mid + 1;
    else hi = mid;
  }
  return lo;
}

/**
 * Puts the entry at `index`, whose sort key has just changed, where a stable
 * sort would put it: an entry that moves later goes before its new equals,
 * one that moves earlier after them.
 */
export function resortAt<T>(list: T[], index: number, order: Order<T>): void {
  const item = list[index]!;
  const fitsBefore = index === 0 || order(list[index - 1]!, item) <= 0;
  const fitsAfter = index === list.length - 1 || order(item, list[index + 1]!) <= 0;
  if (fitsBefore && fitsAfter) return;
  list.splice(index, 1);
  const at = fitsBefore ? lowerBound(list, item, order) : upperBound(list, item, order);
  list.splice(at, 0, item);
}

/** Compares texts by their code units. */
export function compareText(a: string, b: string): number {
  return a < b ? -1 : a > b ? 1 : 0;
}
