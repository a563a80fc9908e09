// The first clear day of each kind of hold of one version of a treatment.
// The treatment day is day 0; part days and part hours count as whole ones.
import { addDays, isDate } from '../../core/dates';
import { readWithdrawalAmount, readHiveRule, type VersionFields, type WithdrawalKind } from './withdrawal-values';

function positive(value: unknown): number | null {
  const n = readWithdrawalAmount(value);
  return typeof n === 'number' && n > 0 ? n : null;
}

/** Meat, milk and egg holds clear the day after the last day; honey on the day the supers may go back. */
export function clearDates(v: VersionFields): Array<[WithdrawalKind, string]> {
  const date = v.date;
  if (!isDate(date)) return [];
  const out: Array<[WithdrawalKind, string]> = [];
  const meat = positive(v.meat_days);
  if (meat !== null) out.push(['meat', addDays(date, Math.ceil(meat) + 1)]);
  const milk = positive(v.milk_hours);
  if (milk !== null) out.push(['milk', addDays(date, Math.ceil(milk / 24) + 1)]);
  const eggs = positive(v.egg_days);
  if (eggs !== null) out.push(['eggs', addDays(date, Math.ceil(eggs) + 1)]);
  const hive = readHiveRule(v.honey);
  if (hive !== null && hive !== 'unreadable' && !hive.supers) {
    const days = typeof hive.days === 'number' ? hive.days : 0;
    const wait = typeof hive.waitAfter === 'number' ? hive.waitAfter : 0;
    if (days + wait > 0) out.push(['honey', addDays(date, Math.ceil(days + wait))]);
  }
  return out;
}
