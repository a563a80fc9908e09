// Eggs and milk by day over a date range, and milk by source.
import { unitName } from '../../core/queries/units';
import type { AppState } from '../../core/state/app-state';
import type { EggRecord, MilkRecord } from '../../core/state/types/production';
import { datedBetween } from '../../shared/sorted/dated-between';
import { productionIndex } from './production-index';

export interface EggDayRow {
  date: string;
  am: number;
  pm: number;
  other: number;
  total: number;
  broken: number;
  running: number;
}

export interface MilkDayRow {
  date: string;
  am: number;
  pm: number;
  other: number;
  lb: number;
  running: number;
}

export interface MilkSourceRow {
  uid: string;
  name: string;
  lb: number;
  days: number;
}

export const round2 = (n: number): number => Math.round(n * 100) / 100;
export const round1 = (n: number): number => Math.round(n * 10) / 10;

/** The egg records of the range: every flock's, or one flock's when `uid` is given. */
export function eggRecords(state: AppState, from: string, to: string, uid?: string): EggRecord[] {
  const index = productionIndex(state);
  const list = uid === undefined ? index.eggs : index.eggsOf(uid);
  return datedBetween(list, from, to);
}

/** The milk records of the range: all milk, or one source's (the empty uid: the herd's). */
export function milkRecords(state: AppState, from: string, to: string, uid?: string): MilkRecord[] {
  const index = productionIndex(state);
  const list = uid === undefined ? index.milk : index.milkOf(uid);
  return datedBetween(list, from, to);
}

/** One row per date with egg records, oldest first, with the running total. */
export function eggsByDay(state: AppState, from: string, to: string, uid?: string): EggDayRow[] {
  const rows: EggDayRow[] = [];
  let row: EggDayRow | undefined;
  let running = 0;
  for (const r of eggRecords(state, from, to, uid)) {
    if (row?.date !== r.date) {
      row = { date: r.date, am: 0, pm: 0, other: 0, total: 0, broken: 0, running };
      rows.push(row);
    }
    if (r.slot === 'am') row.am += r.count;
    else if (r.slot === 'pm') row.pm += r.count;
    else row.other += r.count;
    row.total += r.count;
    row.broken += r.broken;
    running += r.count;
    row.running = running;
  }
  return rows;
}

/** One row per date with milk, oldest first, in pounds, with the running total. */
export function milkByDay(state: AppState, from: string, to: string, uid?: string): MilkDayRow[] {
  const rows: MilkDayRow[] = [];
  let row: MilkDayRow | undefined;
  let running = 0;
  for (const r of milkRecords(state, from, to, uid)) {
    if (row?.date !== r.date) {
      row = { date: r.date, am: 0, pm: 0, other: 0, lb: 0, running };
      rows.push(row);
    }
    if (r.slot === 'am') row.am += r.lb;
    else if (r.slot === 'pm') row.pm += r.lb;
    else row.other += r.lb;
    row.lb += r.lb;
    running += r.lb;
    row.running = running;
  }
  return rows;
}

export const HERD_SOURCE = 'The herd (Not split by animal)';

function sourceName(state: AppState, uid: string): string {
  if (uid === '') return HERD_SOURCE;
  const unit = state.units.get(uid);
  return unit ? unitName(unit) : '(Removed)';
}

/** One row per milk source of the range: animals first, then by pounds, most first. */
export function milkByAnimal(state: AppState, from: string, to: string): MilkSourceRow[] {
  const sums = new Map<string, { lb: number; dates: Set<string> }>();
  for (const r of milkRecords(state, from, to)) {
    let sum = sums.get(r.uid);
    if (!sum) {
      sum = { lb: 0, dates: new Set() };
      sums.set(r.uid, sum);
    }
    sum.lb += r.lb;
    sum.dates.add(r.date);
  }
  const rows = [...sums].map(([uid, s]) => ({ uid, name: sourceName(state, uid), lb: round2(s.lb), days: s.dates.size }));
  return rows.sort((a, b) => (a.uid === '' ? 1 : 0) - (b.uid === '' ? 1 : 0) || b.lb - a.lb);
}

/** The first date of the `n` latest dates of a list in date order, or null when it is empty. */
export function nthLatestDate(sorted: readonly { date: string }[], n: number): string | null {
  let seen = 0;
  let last = '';
  for (let i = sorted.length - 1; i >= 0; i -= 1) {
    const date = sorted[i]!.date;
    if (date === last) continue;
    last = date;
    seen += 1;
    if (seen === n) return date;
  }
  return sorted.length ? last : null;
}

/** The totals of egg days, and how many days they are. */
export function sumEggs(rows: readonly EggDayRow[]) {
  const sum = { total: 0, am: 0, pm: 0, other: 0, broken: 0, days: rows.length };
  for (const r of rows) {
    sum.total += r.total;
    sum.am += r.am;
    sum.pm += r.pm;
    sum.other += r.other;
    sum.broken += r.broken;
  }
  return sum;
}

/** Pounds of milk over the rows, by milking, and the number of days with milk. */
export function sumMilk(rows: readonly MilkDayRow[]) {
  const sum = { lb: 0, am: 0, pm: 0, other: 0, days: rows.length };
  for (const r of rows) {
    sum.lb += r.lb;
    sum.am += r.am;
    sum.pm += r.pm;
    sum.other += r.other;
  }
  return sum;
}
