// Keeping a list sorted when an entry's sort key changes, without sorting it again: the result is
// what a stable sort of the list would give.
import { firstIndex } from '../../../shared/sorted/first-index';

export type Order<T> = (a: T, b: T) => number;

/** The first position whose entry sorts after `item` (after every equal one). */
function upperBound<T>(list: readonly T[], item: T, order: Order<T>): number {
  return firstIndex(list, (entry) => order(entry, item) <= 0);
}

/** The first position whose entry does not sort before `item`. */
function lowerBound<T>(list: readonly T[], item: T, order: Order<T>): number {
  return firstIndex(list, (entry) => order(entry, item) < 0);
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
