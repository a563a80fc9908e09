// The price paid for an animal: one expense entry per animal, kept under a fixed id so that a
// change of price replaces it and clearing the price removes it.
import type { NewRecord } from '../../core/log/new-record';
import { moneySet } from '../../core/records/money/money-entries';
import type { AppState } from '../../core/state/app-state';
import { isDate } from '../../core/dates';
import { centsOf, fromCents } from '../../shared/money/cents';
import { MONEY, typedOrNull } from '../../shared/typed-number';

const purchaseId = (uid: string): string => `buy-${uid}`;

/** The amount of the animal's purchase entry, or null. */
export function pricePaid(state: AppState, uid: string): number | null {
  return state.money.get(purchaseId(uid))?.amount ?? null;
}

/** Dollars typed with "$" and thousands commas, rounded to the cent: "1,250.005" reads 1250.01; else 0. */
export function typedDollars(text: string): number {
  return fromCents(centsOf(typedOrNull(text, MONEY) ?? 0) ?? 0);
}

export interface Purchase {
  uid: string;
  owner?: string | null;
  acquired?: string | null;
}

/**
 * The money record a typed price asks for: blank removes a stored purchase; a price above 0 that
 * differs from the stored amount writes the purchase, dated when the animal came (else today);
 * anything else writes nothing (null).
 */
export function pricePaidEvent(state: AppState, unit: Purchase, typed: string, today: string): NewRecord | null {
  const mid = purchaseId(unit.uid);
  const stored = state.money.get(mid);
  if (typed.trim() === '') return stored ? moneySet({ mid, removed: true }) : null;
  const amount = typedDollars(typed);
  if (!(amount > 0) || (stored && centsOf(amount) === centsOf(stored.amount))) return null;
  return moneySet({
    mid, pid: unit.owner ?? null, date: isDate(unit.acquired) ? unit.acquired : today, kind: 'expense',
    category: 'animal purchase', amount, uid: unit.uid, note: 'Price paid', src: 'buy',
  });
}
