// What each meat-batch dialog writes, from what was typed: the records of one save, or the refusal
// that keeps the dialog open. Dates arrive read ("" when empty, null when not a date).
import type { NewRecord } from '../../../core/log/new-record';
import { groupCount } from '../../../core/records/animals/counts-and-entries';
import { unitAdd } from '../../../core/records/animals/unit-records';
import { batchProc, batchSet, batchStart } from '../../../core/records/money/batches';
import { moneySet } from '../../../core/records/money/money-entries';
import { weightUnit } from '../../../core/queries/weight-units';
import type { AppState } from '../../../core/state/app-state';
import type { Batch, Unit } from '../../../core/state/unit-types';
import { centsOf, dollars, fromCents } from '../../../shared/money/cents';
import { pricePaidEvent } from '../../../animals';
import { countWord, saleKindsOf, toKg } from '../meat-terms';
import { DATE_REFUSAL, nonNegative, type OrderFields, type Refusal } from './batch-fields';
import { AMOUNT, COUNT, MONEY, typedNumber } from '../../../shared/typed-number';

type Result = NewRecord[] | Refusal;
/** A read date: the date, "" when empty, null when typed but not a date. */
type ReadDate = string | null;

const isRefused = (v: unknown): v is Refusal => typeof v === 'object' && v !== null && 'title' in v;

export interface NewBatchInput {
  uid: string;
  name: string;
  subtype: string;
  breed: string;
  hatchery: string;
  order: OrderFields | Refusal;
  alive: string;
  dead: string;
  hatched: ReadDate;
  arrived: ReadDate;
  procDue: ReadDate;
  cost: string;
  location: string;
  feedMode: Batch['feedMode'];
  feeds: string[];
  today: string;
}

export function newBatchRecords(state: AppState, i: NewBatchInput): Result {
  const alive = typedNumber(i.alive, COUNT) ?? Number.NaN;
  if (!(alive > 0)) return { title: 'Arrived alive', text: 'Type how many birds arrived alive.' };
  const dead = typedNumber(i.dead, COUNT) ?? 0;
  if (!(dead >= 0)) return { title: 'Arrived dead', text: 'Type a number (0 if none).' };
  if (i.hatched === null || i.arrived === null) return DATE_REFUSAL;
  if (isRefused(i.order)) return i.order;
  const arrived = i.arrived || i.today;
  const hatched = i.hatched || arrived;
  if (hatched > arrived) return { title: 'Dates', text: 'The hatch date is after the day they arrived.' };
  if (!i.procDue) return { title: 'Expected processing date', text: 'Type the date like 11/02/2026.' };
  if (i.procDue < arrived) return { title: 'Expected processing date', text: "It's before they arrived." };
  const records: NewRecord[] = [unitAdd({
    uid: i.uid, kind: 'group', species: 'poultry', subtype: i.subtype, name: i.name, breed: i.breed, count: alive,
    birth: hatched, acquired: arrived, purpose: 'meat', location: i.location,
    batch: {
      hatchery: i.hatchery, arrived, hatched, doa: dead, procDue: i.procDue, ...i.order, feedMode: i.feedMode, feeds: i.feeds,
    },
  })];
  const buy = pricePaidEvent(state, { uid: i.uid, acquired: arrived }, i.cost, i.today);
  if (buy) records.push(buy);
  return records;
}

export interface MakeBatchInput {
  from: ReadDate;
  head: string;
  procDue: ReadDate;
  feedMode: Batch['feedMode'];
  feeds: string[];
}

export function makeBatchRecords(unit: Unit, i: MakeBatchInput): Result {
  const head = typedNumber(i.head, COUNT) ?? Number.NaN;
  if (!(head > 0)) return { title: 'Head', text: 'Type how many there were at the start.' };
  if (!i.from || i.procDue === null) return DATE_REFUSAL;
  return [batchStart({ uid: unit.uid, arrived: i.from, started: head, procDue: i.procDue || null, feedMode: i.feedMode, feeds: i.feeds })];
}

export const MEAT_LOSS_REASONS: Readonly<Record<'poultry' | 'rabbit', readonly string[]>> = {
  poultry: ['Died', 'Heart / Flip-over', 'Leg problems (Culled)', 'Piled / Smothered', 'Predator', 'Culled', 'Unknown'],
  rabbit: ['Died', 'Bloat / GI stasis', 'Heat', 'Predator', 'Culled', 'Unknown'],
};

export const lossReasonsOf = (species: string): readonly string[] => (species === 'rabbit' ? MEAT_LOSS_REASONS.rabbit : MEAT_LOSS_REASONS.poultry);

/** The reason as stored: a cull or "Died" as chosen, else "Died: " and the reason; then the note. */
export function storedLossReason(reason: string, note: string): string {
  const base = /cull/i.test(reason) || reason === 'Died' ? reason : `Died: ${reason}`;
  return note.trim() ? `${base} - ${note.trim()}` : base;
}

export function lossRecords(unit: Unit, i: { n: string; date: ReadDate; reason: string; note: string; today: string }): Result {
  const n = typedNumber(i.n, COUNT) ?? Number.NaN;
  if (!(n >= 1 && n <= unit.count)) return { title: 'How many', text: `A number from 1 to ${unit.count}.` };
  if (i.date === null) return DATE_REFUSAL;
  return [groupCount({ uid: unit.uid, delta: -n, date: i.date || i.today, reason: storedLossReason(i.reason, i.note) })];
}

export interface ProcInput {
  id: string;
  birds: string;
  date: ReadDate;
  where: 'farm' | 'processor';
  who: string;
  hours: string;
  supplies: string;
  fee: string;
  live: string;
  dressed: string;
  leftover: string;
  note: string;
}

export function batchProcRecords(state: AppState, unit: Unit, i: ProcInput): Result {
  const word = countWord(unit.species, 2);
  const birds = typedNumber(i.birds, COUNT) ?? Number.NaN;
  if (!(birds >= 1 && birds <= unit.count)) return { title: word === 'rabbits' ? 'Rabbits' : 'Birds', text: `A number from 1 to ${unit.count}.` };
  if (!i.date) return DATE_REFUSAL;
  const live = nonNegative(i.live, 'Live weight', AMOUNT);
  const dressed = nonNegative(i.dressed, 'Dressed weight', AMOUNT);
  const hours = nonNegative(i.hours, 'Hours', AMOUNT);
  const supplies = nonNegative(i.supplies, 'Supplies', MONEY);
  const fee = nonNegative(i.fee, 'Fee', MONEY);
  const leftover = nonNegative(i.leftover, 'Feed left over', AMOUNT);
  for (const v of [live, dressed, hours, supplies, fee, leftover]) if (isRefused(v)) return v;
  const n = (v: number | null | Refusal): number | null => (typeof v === 'number' ? v : null);
  if (n(live) !== null && n(dressed) !== null && n(dressed)! > n(live)!) return { title: 'Weights', text: 'The dressed weight is more than the live weight.' };
  const wu = weightUnit(state.farm.units);
  const kg = (v: number | null): number | null => (v !== null && v > 0 ? toKg(v, wu) : null);
  const atProcessor = i.where === 'processor';
  const records: NewRecord[] = [batchProc({
    uid: unit.uid, id: i.id, date: i.date, where: i.where, who: atProcessor ? i.who.trim() : '', birds,
    liveKg: kg(n(live)), dressedKg: kg(n(dressed)), hours: atProcessor ? null : n(hours), note: i.note.trim(),
  })];
  const row = (suffix: string, amount: number, note: string): NewRecord => moneySet({
    mid: `proc-${i.id}-${suffix}`, pid: null, date: i.date!, kind: 'expense', category: 'processing', amount, uid: unit.uid,
    species: unit.species, qty: birds, per: countWord(unit.species, 1), note, src: 'batch',
  });
  const feeEach = n(fee);
  if (atProcessor && feeEach !== null && feeEach > 0) {
    const total = fromCents(centsOf(feeEach * birds) ?? 0);
    records.push(row('fee', total, `${i.who.trim() || 'Processor'} - ${birds} ${countWord(unit.species, birds)} × ${dollars(feeEach)}`));
  }
  const sup = n(supplies);
  if (!atProcessor && sup !== null && sup > 0) records.push(row('sup', fromCents(centsOf(sup) ?? 0), 'Processing supplies'));
  const left = n(leftover);
  if (left !== null && birds === unit.count) records.push(batchSet({ uid: unit.uid, leftover: left }));
  return records;
}

export interface SaleInput {
  mid: string;
  kind: string;
  date: ReadDate;
  qty: string;
  total: string;
  buyer: string;
  note: string;
  today: string;
}

export function saleRecords(state: AppState, unit: Unit, i: SaleInput): Result {
  const kind = saleKindsOf(unit.species).find((k) => k.key === i.kind) ?? saleKindsOf(unit.species)[0]!;
  const qty = typedNumber(i.qty, AMOUNT);
  if (qty === null || !(qty > 0)) return { title: 'How many', text: `Type how many (${countWord(unit.species, 2)}, pounds or head).` };
  const total = fromCents(centsOf(typedNumber(i.total, MONEY) ?? Number.NaN) ?? 0);
  if (!(total > 0)) return { title: 'Total', text: 'Type the total the buyer paid.' };
  if (kind.live && !(Number.isInteger(qty) && qty <= unit.count)) return { title: 'Head', text: `A whole number from 1 to ${unit.count}.` };
  if (i.date === null) return DATE_REFUSAL;
  const date = i.date || i.today;
  const metric = state.farm.units === 'metric';
  const per = metric && (kind.key === 'lb' || kind.key === 'parts') ? kind.per.replace('lb', 'kg') : kind.per;
  const note = [kind.label, i.buyer.trim() ? `Buyer: ${i.buyer.trim()}` : '', i.note.trim()].filter(Boolean).join(' - ');
  const records: NewRecord[] = [moneySet({
    mid: i.mid, pid: null, date, kind: 'income', category: kind.category, amount: total, uid: unit.uid, species: unit.species,
    qty, per, note, src: 'batch',
  })];
  if (kind.live) {
    const reason = (kind.key === 'rbreed' ? 'Sold live for breeding' : 'Sold live') + (i.buyer.trim() ? ` - ${i.buyer.trim()}` : '');
    records.push(groupCount({ uid: unit.uid, delta: -qty, date, reason }));
  }
  return records;
}

export interface EditBatchInput {
  hatchery: string;
  head: string;
  dead: string;
  hatched: ReadDate;
  arrived: ReadDate;
  procDue: ReadDate;
  order: OrderFields | Refusal | null;
  feedMode: Batch['feedMode'];
  feeds: string[];
  leftover: string;
}

export function editBatchRecords(unit: Unit, i: EditBatchInput): Result {
  const head = typedNumber(i.head, COUNT) ?? Number.NaN;
  if (!(head > 0)) return { title: 'How many', text: 'Type how many there were at the start.' };
  const numbers = { title: 'Numbers', text: 'Type a number (0 if none).' };
  const leftover = typedNumber(i.leftover, AMOUNT);
  const dead = typedNumber(i.dead, COUNT);
  if ((leftover !== null && !(leftover >= 0)) || (dead !== null && !(dead >= 0))) return numbers;
  if (!i.arrived || i.hatched === null || i.procDue === null) return DATE_REFUSAL;
  if (isRefused(i.order)) return i.order;
  const poultry = unit.species !== 'rabbit';
  return [batchSet({
    uid: unit.uid, hatchery: i.hatchery.trim(), started: head, hatched: i.hatched || null, arrived: i.arrived, leftover: leftover ?? 0,
    procDue: i.procDue || null, ...(poultry ? { doa: Math.round(dead ?? 0), ...(i.order ?? {}) } : {}), feedMode: i.feedMode, feeds: i.feeds,
  })];
}
