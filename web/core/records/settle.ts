// What a replay or an append leaves until the end: run before the state is handed back.
import type { AppState } from '../state/app-state';
import { settleDayEntries } from './chores/day-entries';
import { settleSortedLists } from './sorted-when-settled';

/** Brings the lists that take-backs and late entries left unsettled in order. */
export function settleRecords(state: AppState): void {
  settleDayEntries(state);
  settleSortedLists(state);
}
