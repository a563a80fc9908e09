// The pieces at the top of a day's chore screen: the leaving-early button, the done-by banner, the occasional chores.
import { isParentMode } from '../../core/authority/parent-mode';
import type { AppState } from '../../core/state/app-state';
import { cardContext } from '../checkoff/chore-list';
import { choreCard } from '../checkoff/chore-card';
import { wireDoneBy } from './done-by-dialog';
import { doneByBar, leavingEarlyButton } from './done-by-markup';
import { occasionalCard } from './occasional-card';

export interface DayPlanTop {
  button: string;
  bar: string;
  occasional: string;
}

/** The occasional chores as the check-off's own cards; the list's wiring wires them too. */
export function occasionalChoreCards(state: AppState, person: string | null, today: string): string {
  const ctx = cardContext(state, false, today);
  return occasionalCard(state, person, today, (item) => choreCard(state, item, ctx), 'tsec');
}

/** The home screen draws the occasional chores with its own card, so it asks without them. */
export function dayPlanTop(state: AppState, person: string | null, today: string, withOccasional = true): DayPlanTop {
  const parent = isParentMode(state);
  return {
    button: leavingEarlyButton(state, today, parent),
    bar: doneByBar(state, person, today, parent),
    occasional: withOccasional ? occasionalChoreCards(state, person, today) : '',
  };
}

export function wireDayPlanTop(root: ParentNode, rerender: () => void): void {
  wireDoneBy(root, rerender);
}
