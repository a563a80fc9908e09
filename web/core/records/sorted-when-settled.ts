// Lists kept in order without sorting on every entry: an entry that comes
// out of order only marks its list, and settleSortedLists sorts each marked
// list once, before the replay or append hands the state back. A stable
// sort, so the result is what inserting each entry after its equals gives.
import type { AppState } from '../state/app-state';
import { resortAt, type Order } from './equipment/sorted-insert';

const unsortedByState = new WeakMap<AppState, Map<unknown[], Order<never>>>();

/** Appends the entry to a list kept in `order`; the list is sorted again when the state settles. */
export function appendInOrder<T>(state: AppState, list: T[], item: T, order: Order<T>): void {
  const last = list[list.length - 1];
  list.push(item);
  if (list.length === 1 || order(last as T, item) <= 0) return;
  let unsorted = unsortedByState.get(state);
  if (!unsorted) {
    unsorted = new Map();
    unsortedByState.set(state, unsorted);
  }
  unsorted.set(list, order as Order<never>);
}

/** Sorts every list of the state that an entry left out of order. */
export function settleSortedLists(state: AppState): void {
  const unsorted = unsortedByState.get(state);
  if (!unsorted) return;
  unsortedByState.delete(state);
  for (const [list, order] of unsorted) list.sort(order as Order<unknown>);
}

/**
 * Puts an entry whose sort key has just changed back in order: at once when the list is in order,
 * else with the rest of the list when the state settles.
 */
export function reorderInOrder<T>(state: AppState, list: T[], entry: T, order: Order<T>): void {
  if (unsortedByState.get(state)?.has(list as unknown[])) return;
  resortAt(list, list.indexOf(entry), order);
}
