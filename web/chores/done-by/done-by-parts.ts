// The parts of the day a done-by record can move.
import type { ChoreSlot } from '../../core/queries/chore-schedule';

export const DONE_BY_PARTS: ReadonlyArray<readonly [ChoreSlot, string]> = [
  ['am', 'Morning chores'], ['mid', 'Afternoon chores'], ['pm', 'Evening chores'], ['any', 'Any-time chores (no set time)'],
];
