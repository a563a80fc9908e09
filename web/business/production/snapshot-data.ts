// The frozen figures of one calendar month: eggs, milk, feed left, farm money, animals and chores.
import { isActive, notRemoved, unitName } from '../../core/queries/units';
import type { AppState } from '../../core/state/app-state';
import type { Unit } from '../../core/state/unit-types';
import { feedOnHand } from '../../places';
import { moneySummary } from '../money/money-summary';
import { periodMoney } from '../money/period-money';
import { eggRecords, eggsByDay, sumEggs, sumMilk, milkByAnimal, milkByDay, round1, round2, type MilkSourceRow } from './by-day';
import { lastMilkUnit } from '../../core/queries/chore-counts/milk';
import { daysInMonth, monthRange, prevMonth } from '../../shared/calendar/months';

export interface SnapshotFlock {
  uid: string;
  name: string;
  eggs: number;
  birds: number;
  layRate: number | null;
}

export interface SnapshotEggs {
  total: number;
  am: number;
  pm: number;
  other: number;
  broken: number;
  days: number;
  perDay: number;
  dozens: number;
  prevTotal: number;
  flocks: SnapshotFlock[];
}

export interface SnapshotMilk {
  lb: number;
  am: number;
  pm: number;
  other: number;
  days: number;
  perDay: number;
  prevLb: number;
  unit: string;
  animals: MilkSourceRow[];
}

export interface SnapshotFeed {
  name: string;
  unit: string;
  onHand: number;
  perDay: number;
  daysLeft: number | null;
  runOut: string | null;
  low: boolean;
  bought: number;
}

export interface SnapshotAnimals {
  born: number;
  sold: number;
  died: number;
  butchered: number;
  active: number;
}

export interface SnapshotData {
  month: string;
  from: string;
  to: string;
  made: string;
  eggs: SnapshotEggs;
  milk?: SnapshotMilk;
  feeds: SnapshotFeed[];
  money: { income: number; expense: number; net: number };
  animals: SnapshotAnimals;
  chores: { done: number };
}

const inRange = (date: unknown, from: string, to: string): boolean => typeof date === 'string' && date >= from && date <= to;

function eggTotals(state: AppState, from: string, to: string, uid?: string) {
  return sumEggs(eggsByDay(state, from, to, uid));
}

/** A group counts its head (at least 1); anything else counts 1. */
export function headsOf(unit: Unit): number {
  const count = Number(unit.count);
  return unit.kind === 'group' ? Math.max(1, Number.isFinite(count) ? count : 0) : 1;
}

/** Poultry birds and flocks (not egg sets, not removed). */
export function layingUnits(state: AppState): Unit[] {
  return [...state.units.values()].filter((u) => u.species === 'poultry' && u.kind !== 'eggs' && notRemoved(u));
}

function flocksOf(state: AppState, from: string, to: string, days: number): SnapshotFlock[] {
  const laidBy = new Map<string, number>();
  for (const r of eggRecords(state, from, to)) laidBy.set(r.uid, (laidBy.get(r.uid) ?? 0) + r.count);
  const out: SnapshotFlock[] = [];
  for (const unit of layingUnits(state)) {
    const laid = laidBy.get(unit.uid) ?? 0;
    if (laid === 0 && !isActive(unit)) continue;
    const count = Number(unit.count);
    const birds = unit.kind === 'group' ? (Number.isFinite(count) ? count : 0) : 1;
    out.push({
      uid: unit.uid, name: unitName(unit), eggs: laid, birds,
      layRate: birds > 0 && laid > 0 ? Math.round((laid / days / birds) * 100) : null,
    });
  }
  return out;
}

function eggsPart(state: AppState, month: string): SnapshotEggs {
  const { from, to } = monthRange(month);
  const prev = monthRange(prevMonth(month));
  const days = daysInMonth(month);
  const sum = eggTotals(state, from, to);
  return {
    ...sum,
    perDay: sum.days > 0 ? round1(sum.total / days) : 0,
    dozens: round1(sum.total / 12),
    prevTotal: eggTotals(state, prev.from, prev.to).total,
    flocks: flocksOf(state, from, to, days),
  };
}

function milkPart(state: AppState, month: string): SnapshotMilk | undefined {
  const { from, to } = monthRange(month);
  const prev = monthRange(prevMonth(month));
  const sum = sumMilk(milkByDay(state, from, to));
  const before = sumMilk(milkByDay(state, prev.from, prev.to));
  if (sum.days === 0 && before.days === 0) return undefined;
  return {
    lb: round2(sum.lb), am: round2(sum.am), pm: round2(sum.pm), other: round2(sum.other), days: sum.days,
    perDay: sum.days > 0 ? round2(sum.lb / sum.days) : 0,
    prevLb: round2(before.lb),
    unit: lastMilkUnit(state),
    animals: milkByAnimal(state, from, to),
  };
}

function feedsPart(state: AppState, from: string, to: string, today: string): SnapshotFeed[] {
  const on = to < today ? to : today;
  const out: SnapshotFeed[] = [];
  for (const feed of state.feeds.values()) {
    if (!feed.active) continue;
    const est = feedOnHand(state, feed.fid, on);
    if (!est) continue;
    let bought = 0;
    for (const buy of state.feedBuys) if (buy.fid === feed.fid && inRange(buy.date, from, to)) bought += buy.amount;
    out.push({
      name: feed.name, unit: feed.unit, onHand: est.onHand, perDay: est.perDay, daysLeft: est.daysLeft,
      runOut: est.runOut, low: est.low, bought,
    });
  }
  return out;
}

function animalsPart(state: AppState, from: string, to: string): SnapshotAnimals {
  const out: SnapshotAnimals = { born: 0, sold: 0, died: 0, butchered: 0, active: 0 };
  for (const birth of state.births.values()) if (inRange(birth.date, from, to)) out.born += birth.alive;
  for (const unit of state.units.values()) {
    if (!notRemoved(unit)) continue;
    if (isActive(unit) && unit.kind !== 'eggs') out.active += 1;
    const status = unit.status;
    if ((status === 'sold' || status === 'died' || status === 'butchered') && inRange(unit.statusDate, from, to)) {
      out[status] += headsOf(unit);
    }
  }
  return out;
}

function choresDone(state: AppState, from: string, to: string): number {
  let done = 0;
  for (const mark of state.choreDone.values()) if (inRange(mark.date, from, to)) done += 1;
  return done;
}

/** Money in and out of the farm's own rows (a youth project's rows left out). */
function farmMoney(state: AppState, from: string, to: string): { income: number; expense: number; net: number } {
  const { income, expense, net } = moneySummary(periodMoney(state, from, to).filter((row) => row.pid === null));
  return { income, expense, net };
}

/** The snapshot figures of the month, as made on `today`. */
export function snapshotData(state: AppState, month: string, today: string): SnapshotData {
  const { from, to } = monthRange(month);
  const milk = milkPart(state, month);
  return {
    month, from, to, made: today,
    eggs: eggsPart(state, month),
    ...(milk ? { milk } : {}),
    feeds: feedsPart(state, from, to, today),
    money: farmMoney(state, from, to),
    animals: animalsPart(state, from, to),
    chores: { done: choresDone(state, from, to) },
  };
}
