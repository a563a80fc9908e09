// One-tap check-off, and the question before checking off a chore that has not opened yet.
import { isParentMode } from '../../core/authority/parent-mode';
import { localToday } from '../../core/dates';
import { ask, tell } from '../../core/kit/modal';
import type { AppState } from '../../core/state/app-state';
import type { Chore } from '../../core/state/types/chores';
import { appendEvents, appState } from '../../core/store/records';
import { choreDoneEvent, choreFeed, countsEggs, countsMilk } from '../../core/queries/chore-counts';
import { clock12, opensAt } from '../../core/queries/chore-schedule';
import { afterCheckOff } from './after-check-off';
import { doneForm } from './done-form';
import { activePeople } from './form-sources';

/** A chore checked off with one tap: no photo, no counts, no feed, and a known person (or no people). */
export function isQuickChore(state: AppState, chore: Chore, by: string | null, also: readonly string[] | null): boolean {
  const photoOff = chore.photo !== 'required' && chore.photo !== 'optional';
  return !also && photoOff && !countsEggs(chore) && !countsMilk(chore) && choreFeed(state, chore) === null &&
    (by !== null || activePeople(state).length === 0);
}

export async function quickCheckOff(chore: Chore, date: string, by: string | null, also: string[] | null = null): Promise<void> {
  if (!isQuickChore(appState, chore, by, also)) {
    doneForm(chore, date, by, false, null, also);
    return;
  }
  await appendEvents(choreDoneEvent(chore, date, by, null));
  afterCheckOff(chore, date, `✓ ${chore.title}`, true);
}

/** Whether the check-off goes on: a parent may check off early after a question, anyone else waits. */
export async function confirmEarly(chore: Chore, date: string): Promise<boolean> {
  const opens = opensAt(appState, chore, date, localToday());
  if (opens === null) return true;
  const time = clock12(opens);
  if (isParentMode()) return ask("That's early", `"${chore.title}" opens at ${time}. Check it off now anyway?`, 'Check it off');
  await tell('Not yet', `"${chore.title}" can be checked off from ${time} - come back then.`);
  return false;
}
