// The chore form's kinds of schedule, in the form's order.
import type { ChoreEvery } from '../../core/state/types/chores';

export const FREQUENCIES: readonly { every: ChoreEvery; label: string }[] = [
  { every: 'daily', label: 'Daily' },
  { every: 'weekly', label: 'Weekly' },
  { every: 'monthly', label: 'Monthly' },
  { every: 'days', label: 'Every few days' },
  { every: 'once', label: 'Once a season' },
  { every: 'one', label: 'One time' },
  { every: 'occ', label: 'Occasional' },
];

/** The "every other week" choice of a weekly chore. */
export const WEEK_CHOICES: readonly { wk: number; label: string }[] = [
  { wk: 1, label: 'Every week' },
  { wk: 2, label: 'Every other week' },
  { wk: 3, label: 'Every 3 weeks' },
  { wk: 4, label: 'Every 4 weeks' },
];
