// One member's records of a period, gathered for a record book.
import { centsOf, fromCents } from '../shared/money/cents';
import { periodMoney, type MoneyViewRow } from '../business';
import { daysBetween } from '../core/dates';
import type { AppState } from '../core/state/app-state';
import type { Ration } from '../core/state/types/feed';
import type { Activity, Person } from '../core/state/types/people';
import type { Unit } from '../core/state/unit-types';
import { feedOnHand } from '../places';

export interface AnimalFeed {
  uid: string;
  /** Fed from rations in the period, in the feed's own unit. */
  amount: number;
  /** Its estimated cost in dollars, or null when no ration of it had a price. */
  cost: number | null;
}

export interface RecordBookData {
  person: Person;
  from: string;
  to: string;
  units: Unit[];
  acts: Activity[];
  money: MoneyViewRow[];
  feedCost: AnimalFeed[];
  hours: Record<string, number>;
  serviceActs: number;
  income: number;
  expense: number;
  feedEstimate: number;
  net: number;
}

const oldestFirst = <T extends { date: string }>(a: T, b: T): number => (a.date < b.date ? -1 : a.date > b.date ? 1 : 0);

function moneyOf(state: AppState, pid: string, from: string, to: string, uids: ReadonlySet<string>, prj: string): MoneyViewRow[] {
  const names = (row: MoneyViewRow): boolean => row.uid !== null && uids.has(row.uid);
  const keep = prj
    ? (row: MoneyViewRow) => row.prj === prj || (!row.prj && names(row))
    : (row: MoneyViewRow) => row.pid === pid || names(row);
  // The period's rows run newest first; reversed they run oldest first, same-date rows in stored order.
  return periodMoney(state, from, to).filter(keep).reverse();
}

/** The last day a ration fed anything up to `end`: a ration switched off stops on its off date. */
function rationLastDay(ration: Ration, end: string): string {
  return !ration.active && ration.off && ration.off < end ? ration.off : end;
}

function feedOf(state: AppState, units: readonly Unit[], from: string, end: string): AnimalFeed[] {
  const costPerUnit = new Map<string, number | null>();
  const priceOf = (fid: string): number | null => {
    if (!costPerUnit.has(fid)) costPerUnit.set(fid, feedOnHand(state, fid, end)?.costPerUnit ?? null);
    return costPerUnit.get(fid)!;
  };
  const rationsOf = new Map<string, Ration[]>();
  for (const ration of state.rations.values()) {
    for (const uid of new Set(ration.uids)) {
      const list = rationsOf.get(uid);
      if (list) list.push(ration);
      else rationsOf.set(uid, [ration]);
    }
  }
  return units.map((unit) => {
    const heads = unit.kind === 'group' ? unit.count : 1;
    let amount = 0;
    let cents: number | null = null;
    for (const ration of rationsOf.get(unit.uid) ?? []) {
      const first = ration.from > from ? ration.from : from;
      const days = Math.max(0, daysBetween(first, rationLastDay(ration, end)) + 1);
      const fed = ration.perHead * heads * days;
      amount += fed;
      const price = priceOf(ration.fid);
      if (price !== null) cents = (cents ?? 0) + (centsOf(fed * price) ?? 0);
    }
    return { uid: unit.uid, amount, cost: cents === null ? null : fromCents(cents) };
  });
}

/** The member's records of the period, or null when the person is unknown. An empty `prj` means no project. */
export function bookData(
  state: AppState, pid: string, from: string, to: string, uids: readonly string[], today: string, prj = '',
): RecordBookData | null {
  const person = state.people.get(pid);
  if (!person) return null;
  const units = uids.map((uid) => state.units.get(uid)).filter((u): u is Unit => u !== undefined);
  const acts = [...state.activities.values()].filter((a) => a.pid === pid && a.date >= from && a.date <= to).sort(oldestFirst);
  const money = moneyOf(state, pid, from, to, new Set(units.map((u) => u.uid)), prj);
  const hours: Record<string, number> = {};
  for (const act of acts) hours[act.category] = (hours[act.category] ?? 0) + (Number.isFinite(act.hours) ? act.hours : 0);
  const serviceActs = acts.filter((a) => a.category === 'service').length;
  const feedCost = feedOf(state, units, from, to < today ? to : today);
  let income = 0;
  let typed = 0;
  for (const row of money) {
    if (row.kind === 'income') income += centsOf(row.amount) ?? 0;
    else typed += centsOf(row.amount) ?? 0;
  }
  const feedTyped = money.some((r) => r.kind === 'expense' && r.category === 'feed');
  const estimate = feedTyped ? 0 : feedCost.reduce((sum, f) => sum + (centsOf(f.cost ?? 0) ?? 0), 0);
  const expense = typed + estimate;
  return {
    person, from, to, units, acts, money, feedCost, hours, serviceActs,
    income: fromCents(income), expense: fromCents(expense), feedEstimate: fromCents(estimate), net: fromCents(income - expense),
  };
}
