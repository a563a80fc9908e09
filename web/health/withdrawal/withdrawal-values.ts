// Reading a treatment's stored withdrawal times. They are stored as the form
// gave them, so a number may arrive as text; a value that is there but can't
// be read as a number of at least 0 is reported, never taken as "no hold".
import { isDate } from '../../core/dates';
import { isRecord } from '../../core/state/event-data';

export type WithdrawalKind = 'meat' | 'milk' | 'eggs' | 'honey';
export const WITHDRAWAL_KINDS: readonly WithdrawalKind[] = ['meat', 'milk', 'eggs', 'honey'];

/** A stored amount: a number, nothing entered (null), or unreadable. */
export type Amount = number | null | 'unreadable';

export function readWithdrawalAmount(value: unknown): Amount {
  if (value === undefined || value === null) return null;
  let n: number;
  if (typeof value === 'number') n = value;
  else if (typeof value === 'string') {
    const text = value.trim();
    if (text === '') return null;
    n = Number(text);
  } else return 'unreadable';
  return Number.isFinite(n) && n >= 0 ? n : 'unreadable';
}

/** The fields of one version of a treatment that the holds read. */
export interface VersionFields {
  date?: unknown;
  meat_days?: unknown;
  milk_hours?: unknown;
  egg_days?: unknown;
  honey?: unknown;
}

export interface HiveRule {
  supers: boolean;
  days: Amount;
  maxDays: Amount;
  waitAfter: Amount;
}

/** The version's hive rule, null when none is given, 'unreadable' when it isn't a record. */
export function readHiveRule(value: unknown): HiveRule | null | 'unreadable' {
  if (value === undefined || value === null) return null;
  if (!isRecord(value)) return 'unreadable';
  return {
    // Only a plain yes lifts the hold; anything else keeps the supers off.
    supers: value.supers === true || value.supers === 'true',
    days: readWithdrawalAmount(value.days),
    maxDays: readWithdrawalAmount(value.max_days),
    waitAfter: readWithdrawalAmount(value.wait_after),
  };
}

/** The kinds whose stored time is present but can't be read (or whose date can't be, when a time is given). */
export function unreadableKinds(v: VersionFields): WithdrawalKind[] {
  const bad: WithdrawalKind[] = [];
  const amounts: Array<[WithdrawalKind, Amount]> = [
    ['meat', readWithdrawalAmount(v.meat_days)], ['milk', readWithdrawalAmount(v.milk_hours)], ['eggs', readWithdrawalAmount(v.egg_days)],
  ];
  const hive = readHiveRule(v.honey);
  const honey: Amount = hive === 'unreadable' ? 'unreadable'
    : hive === null || hive.supers ? null
      : hive.days === 'unreadable' || hive.waitAfter === 'unreadable' ? 'unreadable' : (hive.days ?? 0) + (hive.waitAfter ?? 0);
  amounts.push(['honey', honey]);
  const dated = isDate(v.date);
  for (const [kind, amount] of amounts) {
    if (amount === 'unreadable' || (!dated && amount !== null && amount > 0)) bad.push(kind);
  }
  return bad;
}
