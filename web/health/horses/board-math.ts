// Board for a month and the owner's monthly statement, summed in whole cents.
import { centsOf, fromCents, sumCents } from '../../shared/money/cents';
import { daysBetween, isDate, monthDays } from '../../core/dates';
import type { AppState } from '../../core/state/app-state';
import { perState } from '../../core/state/per-state';
import { nextMonth } from '../../shared/calendar/months';
import type { BoardCharge, HorseRecord } from '../../core/state/types/animals';
import type { Unit } from '../../core/state/unit-types';

export const MONTH_RE = /^\d{4}-(0[1-9]|1[0-2])$/;

/** The month's last date ("2026-02" -> "2026-02-28"). */
export function lastDayOfMonth(month: string): string {
  const days = monthDays(Number(month.slice(0, 4)), Number(month.slice(5, 7)));
  return `${month}-${String(days).padStart(2, '0')}`;
}

export interface MonthBoard {
  days: number;
  amount: number;
}

function monthBoardCents(horse: HorseRecord | undefined, month: string): { days: number; cents: number } {
  const board = horse?.board;
  if (!board || !board.start || !isDate(board.start)) return { days: 0, cents: 0 };
  const first = `${month}-01`;
  const last = lastDayOfMonth(month);
  const from = board.start > first ? board.start : first;
  const to = board.end && isDate(board.end) && board.end < last ? board.end : last;
  if (to < from) return { days: 0, cents: 0 };
  const days = daysBetween(from, to) + 1;
  const rate = centsOf(board.rate) ?? 0;
  const cents = board.per === 'day' ? rate * days : Math.round((rate * days) / monthDays(Number(month.slice(0, 4)), Number(month.slice(5, 7))));
  return { days, cents };
}

/** The days boarded in the month and their board in dollars, rounded to cents. */
export function boardForMonth(horse: HorseRecord | undefined, month: string): MonthBoard {
  const { days, cents } = monthBoardCents(horse, month);
  return { days, amount: fromCents(cents) };
}

export interface BoardPayment {
  date: string;
  amount: number;
  note: string;
}

export interface BoardStatement {
  month: string;
  from: string;
  to: string;
  days: number;
  board: number;
  charges: BoardCharge[];
  payments: BoardPayment[];
  prev: number;
  due: number;
}

/** Boarding payments of each horse: its income entries in the category "boarding", by date. */
const paymentsByHorse = perState((state: AppState): Map<string, BoardPayment[]> => {
  const byUid = new Map<string, BoardPayment[]>();
  for (const m of state.money.values()) {
    if (m.kind !== 'income' || m.category !== 'boarding' || !m.uid) continue;
    const list = byUid.get(m.uid) ?? [];
    list.push({ date: m.date, amount: m.amount, note: m.note });
    byUid.set(m.uid, list);
  }
  for (const list of byUid.values()) list.sort((a, b) => a.date.localeCompare(b.date));
  return byUid;
});

export function boardPayments(state: AppState, uid: string): readonly BoardPayment[] {
  return paymentsByHorse(state).get(uid) ?? [];
}

const byDate = <T extends { date: string }>(list: readonly T[]): T[] => [...list].sort((a, b) => a.date.localeCompare(b.date));

/**
 * The statement of a month: the balance carried from before it (board of every earlier boarded
 * month and every charge dated before the month, less every payment dated before it), then the
 * month's board, charges and payments and the balance due.
 */
export function boardStatement(state: AppState, unit: Unit, month: string): BoardStatement {
  const horse = unit.horse;
  const from = `${month}-01`;
  const to = lastDayOfMonth(month);
  const start = horse?.board?.start;
  let prev = 0;
  if (start && isDate(start)) {
    for (let m = start.slice(0, 7); m < month; m = nextMonth(m)) prev += monthBoardCents(horse, m).cents;
  }
  const allCharges = horse?.charges ?? [];
  const payments = boardPayments(state, unit.uid);
  for (const c of allCharges) if (c.date < from) prev += centsOf(c.amount) ?? 0;
  for (const p of payments) if (p.date < from) prev -= centsOf(p.amount) ?? 0;
  const board = monthBoardCents(horse, month);
  const charges = byDate(allCharges.filter((c) => c.date >= from && c.date <= to));
  const paid = payments.filter((p) => p.date >= from && p.date <= to);
  const sum = (list: readonly { amount: number }[]): number => sumCents(list.map((x) => x.amount));
  const due = prev + board.cents + sum(charges) - sum(paid);
  return {
    month, from, to, days: board.days, board: fromCents(board.cents), charges, payments: paid,
    prev: fromCents(prev), due: fromCents(due),
  };
}
