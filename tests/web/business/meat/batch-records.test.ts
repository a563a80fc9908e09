import { describe, expect, test } from 'vitest';
import {
  batchProcRecords, editBatchRecords, lossRecords, newBatchRecords, saleRecords, storedLossReason, type NewBatchInput, type ProcInput,
} from '../../../../web/business/meat/dialogs/batch-records';
import { meatBatchEconomics } from '../../../../web/business/meat/meat-economics';
import type { NewRecord } from '../../../../web/core/log/new-record';
import type { AppState } from '../../../../web/core/state/app-state';
import { batchOf, lost, pc, stateOf } from './support';

const ORDER = { ordered: null, shipDue: null, shipped: null, tracking: '', trackUrl: '' };
const newInput = (more: Partial<NewBatchInput> = {}): NewBatchInput => ({
  uid: 'nb', name: 'Broilers Jun 2026', subtype: 'chicken', breed: 'Cornish Cross', hatchery: 'Acme', order: ORDER, alive: '20', dead: '0',
  hatched: '2026-06-01', arrived: '2026-06-03', procDue: '2026-07-27', cost: '$62.50', location: 'Brooder', feedMode: 'own', feeds: [],
  today: '2026-06-03', ...more,
});

/** Applies records to a state the way the store does: one more replay with them at the end. */
function after(state: AppState, records: NewRecord[]): AppState {
  return stateOf(...state.log, ...records.map((r) => pc(r.kind, r.data as Record<string, unknown>)));
}

describe('new batch', () => {
  test('writes the group with its batch and the chick purchase, dated the arrival', () => {
    const records = newBatchRecords(stateOf(), newInput()) as NewRecord[];
    expect(records.map((r) => r.kind)).toEqual(['unit.add', 'money.set']);
    expect(records[1]!.data).toMatchObject({ mid: 'buy-nb', amount: 62.5, date: '2026-06-03', category: 'animal purchase' });
    const unit = after(stateOf(), records).units.get('nb')!;
    expect(unit).toMatchObject({ kind: 'group', count: 20, purpose: 'meat', location: 'Brooder', birth: '2026-06-01' });
    expect(unit.batch).toMatchObject({ arrived: '2026-06-03', hatched: '2026-06-01', started: 20, procDue: '2026-07-27', hatchery: 'Acme' });
  });

  test.each([
    ['0 arrived alive', { alive: '0' }, 'Arrived alive'],
    ['arrived dead not a number', { dead: 'many' }, 'Arrived dead'],
    ['hatch after arrival', { hatched: '2026-06-04' }, 'Dates'],
    ['a bad arrival date', { arrived: null }, 'Date'],
    ['a processing date before arrival', { procDue: '2026-06-02' }, 'Expected processing date'],
    ['a bad tracking link', { order: { title: 'Tracking link', text: 'Paste the whole link, starting with https://' } }, 'Tracking link'],
  ] as const)('%s is refused', (_n, more, title) => {
    expect(newBatchRecords(stateOf(), newInput(more as Partial<NewBatchInput>))).toMatchObject({ title });
  });
});

describe('losses', () => {
  test.each([
    ['Predator', '', 'Died: Predator'], ['Leg problems (Culled)', '', 'Leg problems (Culled)'], ['Died', 'in the night', 'Died - in the night'],
  ])('%s with note %j is stored as %j', (reason, note, stored) => expect(storedLossReason(reason, note)).toBe(stored));

  test('a number outside 1 to the count is refused', () => {
    const unit = stateOf(batchOf('b1', 5, '2026-05-01')).units.get('b1')!;
    expect(lossRecords(unit, { n: '6', date: '', reason: 'Died', note: '', today: '2026-06-01' })).toEqual({ title: 'How many', text: 'A number from 1 to 5.' });
    expect(lossRecords(unit, { n: '2', date: '', reason: 'Predator', note: '', today: '2026-06-01' })).toEqual([
      { kind: 'group.count', data: { uid: 'b1', delta: -2, date: '2026-06-01', reason: 'Died: Predator' } },
    ]);
  });
});

const procInput = (more: Partial<ProcInput> = {}): ProcInput => ({
  id: 'p1', birds: '18', date: '2026-07-20', where: 'processor', who: 'Valley Meats', hours: '', supplies: '', fee: '4.50', live: '', dressed: '',
  leftover: '', note: '', ...more,
});

describe('processing day of a batch', () => {
  const base = stateOf(batchOf('b1', 20, '2026-05-01'), lost('b1', 2, '2026-05-05', 'Died: Predator'));
  const unit = base.units.get('b1')!;

  test('all 18 at a processor at $4.50: the fee row of $81.00 and the group processed, in one append', () => {
    const records = batchProcRecords(base, unit, procInput()) as NewRecord[];
    expect(records.map((r) => r.kind)).toEqual(['batch.proc', 'money.set']);
    expect(records[1]!.data).toMatchObject({
      mid: 'proc-p1-fee', amount: 81, qty: 18, per: 'bird', category: 'processing', note: 'Valley Meats - 18 birds × $4.50', src: 'batch', uid: 'b1',
    });
    const state = after(base, records);
    expect(state.units.get('b1')).toMatchObject({ count: 0, status: 'butchered', statusReason: 'processed' });
    expect(meatBatchEconomics(state, state.units.get('b1')!, '2026-08-01')).toMatchObject({ processed: 18, processing: 81, done: true });
  });

  test('fee × birds is rounded to the cent once: 3 birds at $0.335', () => {
    const records = batchProcRecords(base, unit, procInput({ birds: '3', fee: '0.335' })) as NewRecord[];
    expect(records[1]!.data.amount).toBe(1.01);
  });

  test('on the farm: hours and supplies, weights to kg, the leftover only when the last birds go', () => {
    const all = batchProcRecords(base, unit, procInput({ where: 'farm', hours: '2.8', supplies: '$12.40', live: '110.23', dressed: '77.16', leftover: '20' })) as NewRecord[];
    expect(all.map((r) => r.kind)).toEqual(['batch.proc', 'money.set', 'batch.set']);
    expect(all[0]!.data).toMatchObject({ who: '', hours: 2.8 });
    expect(all[0]!.data.liveKg).toBeCloseTo(50, 3);
    expect(all[1]!.data).toMatchObject({ mid: 'proc-p1-sup', amount: 12.4, note: 'Processing supplies' });
    const some = batchProcRecords(base, unit, procInput({ where: 'farm', birds: '10', leftover: '20' })) as NewRecord[];
    expect(some.map((r) => r.kind)).toEqual(['batch.proc']);
  });

  test.each([
    ['19 of 18', { birds: '19' }, { title: 'Birds', text: 'A number from 1 to 18.' }],
    ['dressed above live', { live: '50', dressed: '60' }, { title: 'Weights', text: 'The dressed weight is more than the live weight.' }],
    ['a negative fee', { fee: '-1' }, { title: 'Fee', text: 'Type a number.' }],
    ['hours not a number', { hours: 'lots' }, { title: 'Hours', text: 'Type a number.' }],
    ['no date', { date: '' }, { title: 'Date', text: 'Type the date like 11/02/2026.' }],
  ] as const)('%s is refused', (_n, more, refusal) => {
    expect(batchProcRecords(base, unit, procInput(more as Partial<ProcInput>))).toEqual(refusal);
  });
});

describe('sales', () => {
  const base = stateOf(batchOf('b1', 20, '2026-05-01'));
  const unit = base.units.get('b1')!;
  const input = { mid: 's1', kind: 'whole', date: '2026-07-01', qty: '15', total: '$300', buyer: 'Ann', note: '', today: '2026-07-01' };

  test('15 whole birds: one income row', () => {
    expect(saleRecords(base, unit, input)).toEqual([{ kind: 'money.set', data: {
      mid: 's1', pid: null, date: '2026-07-01', kind: 'income', category: 'meat', amount: 300, uid: 'b1', species: 'poultry', qty: 15, per: 'bird',
      note: 'Whole birds - Buyer: Ann', src: 'batch',
    } }]);
  });

  test('a live sale also takes the head off the count; 2.5 head is refused', () => {
    const records = saleRecords(base, unit, { ...input, kind: 'live', qty: '2' }) as NewRecord[];
    expect(records[1]).toEqual({ kind: 'group.count', data: { uid: 'b1', delta: -2, date: '2026-07-01', reason: 'Sold live - Ann' } });
    expect(saleRecords(base, unit, { ...input, kind: 'live', qty: '2.5' })).toEqual({ title: 'Head', text: 'A whole number from 1 to 20.' });
  });

  test('on a metric farm by the pound is stored per kg, parts per "kg parts"', () => {
    const metric = stateOf(pc('farm.set', { units: 'metric' }), batchOf('b1', 20, '2026-05-01'));
    const u = metric.units.get('b1')!;
    expect((saleRecords(metric, u, { ...input, kind: 'lb' }) as NewRecord[])[0]!.data.per).toBe('kg');
    expect((saleRecords(metric, u, { ...input, kind: 'parts' }) as NewRecord[])[0]!.data.per).toBe('kg parts');
  });

  test.each([['0 quantity', { qty: '0' }, 'How many'], ['no total', { total: '' }, 'Total']] as const)('%s is refused', (_n, more, title) => {
    expect(saleRecords(base, unit, { ...input, ...more })).toMatchObject({ title });
  });
});

test('edit batch: a bad leftover is refused; a good edit writes one batch.set', () => {
  const unit = stateOf(batchOf('b1', 20, '2026-05-01')).units.get('b1')!;
  const input = {
    hatchery: 'Acme', head: '20', dead: '1', hatched: '2026-04-30', arrived: '2026-05-01', procDue: '2026-06-26', order: ORDER,
    feedMode: 'ration' as const, feeds: [], leftover: '',
  };
  expect(editBatchRecords(unit, { ...input, leftover: '-3' })).toEqual({ title: 'Numbers', text: 'Type a number (0 if none).' });
  expect(editBatchRecords(unit, { ...input, head: '0' })).toMatchObject({ title: 'How many' });
  const records = editBatchRecords(unit, input) as NewRecord[];
  expect(records).toHaveLength(1);
  expect(records[0]!.data).toMatchObject({ uid: 'b1', doa: 1, feedMode: 'ration', leftover: 0, procDue: '2026-06-26' });
});
