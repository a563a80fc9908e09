// What the single-animal processing dialog writes: the status change with its processing record and,
// at a processor with a bill, the bill - in one append.
import type { NewRecord } from '../../core/log/new-record';
import { unitStatus } from '../../core/records/animals/unit-status';
import { moneySet } from '../../core/records/money/money-entries';
import { weightUnit } from '../../core/queries/weight-units';
import type { AppState } from '../../core/state/app-state';
import type { Unit } from '../../core/state/unit-types';
import { centsOf, fromCents } from '../../shared/money/cents';
import { nonNegative, type Refusal } from '../meat/dialogs/batch-fields';
import { toKg } from '../meat/meat-terms';
import { AMOUNT, MONEY } from '../../shared/typed-number';

export interface SingleProcInput {
  date: string | null;
  where: 'farm' | 'processor';
  who: string;
  hours: string;
  bill: string;
  live: string;
  hang: string;
  pkg: string;
  note: string;
}

export function processingRecords(state: AppState, unit: Unit, name: string, i: SingleProcInput): NewRecord[] | Refusal {
  if (!i.date) return { title: 'Date', text: 'Type the date like 11/03/2026.' };
  const live = nonNegative(i.live, 'Live weight', AMOUNT);
  const hang = nonNegative(i.hang, 'Hanging weight', AMOUNT);
  const pkg = nonNegative(i.pkg, 'Take-home meat', AMOUNT);
  const hours = nonNegative(i.hours, 'Hours', AMOUNT);
  const bill = nonNegative(i.bill, 'Processing bill', MONEY);
  for (const v of [live, hang, pkg, hours, bill]) if (v !== null && typeof v === 'object') return v;
  const n = (v: number | null | Refusal): number | null => (typeof v === 'number' ? v : null);
  if (n(live) !== null && n(hang) !== null && n(hang)! > n(live)!) return { title: 'Weights', text: 'The hanging weight is more than the live weight.' };
  const wu = weightUnit(state.farm.units);
  const kg = (v: number | null): number | null => (v !== null && v > 0 ? toKg(v, wu) : null);
  const atProcessor = i.where === 'processor';
  const fee = atProcessor && n(bill) ? fromCents(centsOf(n(bill)) ?? 0) : null;
  const records: NewRecord[] = [unitStatus({
    uid: unit.uid, status: 'butchered', date: i.date, reason: 'processed', note: i.note.trim(),
    proc: {
      where: i.where, who: atProcessor ? i.who.trim() : '', liveKg: kg(n(live)), hangKg: kg(n(hang)), pkgKg: kg(n(pkg)),
      hours: atProcessor ? null : n(hours), fee, note: i.note.trim(),
    },
  })];
  if (fee !== null && fee > 0) {
    records.push(moneySet({
      mid: `proc1-${unit.uid}`, pid: null, date: i.date, kind: 'expense', category: 'processing', amount: fee, uid: unit.uid,
      species: unit.species, note: `${i.who.trim() || 'Processor'} - ${name}`, src: 'proc',
    }));
  }
  return records;
}

