// The meat withdrawal hold running on a processing date, and the question asked before saving inside it.
import { ask } from '../../core/kit';
import { shortDate } from '../../core/dates';
import type { AppState } from '../../core/state/app-state';
import { activeWithdrawals, type WithdrawalHold } from '../../health';

/** The unit's meat hold running on the date (not only today), or null. */
export function meatHoldOn(state: AppState, uid: string, date: string): WithdrawalHold | null {
  return activeWithdrawals(state, uid, date).find((h) => h.kind === 'meat') ?? null;
}

export function holdQuestion(name: string, hold: WithdrawalHold, them: boolean, today: string): string {
  return `${name} is on a MEAT withdrawal hold until ${shortDate(hold.until, today)} (${hold.product}).\n\n` +
    `Meat from ${them ? 'them' : 'it'} is not legal for food before then. Save anyway?`;
}

/** True when there is no hold on the date or the family chose to save anyway. */
export async function holdAccepted(state: AppState, uid: string, name: string, date: string, them: boolean, today: string): Promise<boolean> {
  const hold = meatHoldOn(state, uid, date);
  return hold === null || ask('Meat withdrawal', holdQuestion(name, hold, them, today), 'Save anyway');
}
