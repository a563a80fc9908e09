import { describe, expect, test } from 'vitest';
import { after, ev, farmDevices, stateOf } from './support/replay';
import { currentMeter } from '../../../../web/places/equipment/meter';

const machine = (data: Record<string, unknown> = {}) => ev('equip.set', { eid: 'm', name: 'Tractor', meter: 'hours', ...data }, 'pc', after(0));

describe('machines', () => {
  test('an upsert keeps what it leaves out, its lists and the first date', () => {
    const state = stateOf(
      machine({ date: '2026-05-01', notes: 'n'.repeat(1200), price: '1200' }),
      ev('equip.meter', { eid: 'm', value: 10, date: '2026-11-01' }, 'pc', after(1)),
      ev('equip.set', { eid: 'm', meter: 'km', make: 'Red', date: '2026-06-01' }, 'pc', after(2)),
    );
    expect(state.equip.get('m')).toMatchObject({
      name: 'Tractor', kind: 'tool', make: 'Red', meter: 'none', added: '2026-05-01', price: 1200, photo: null, retired: null,
      readings: [{ date: '2026-11-01', value: 10, by: null }],
    });
    expect((state.equip.get('m')!.notes).length).toBe(1000);
  });

  test('meter readings stay in order of date, then entry (the later entry on a date stands); negative or dateless ones are ignored', () => {
    const reading = (value: unknown, date: unknown, minutes: number) => ev('equip.meter', { eid: 'm', value, date, by: `r${minutes}` }, 'h1', after(minutes));
    const state = stateOf(machine(), reading(50, '2026-11-02', 1), reading(30, '2026-11-02', 2), reading(70, '2026-11-01', 3),
      reading(30, '2026-11-02', 4), reading(-5, '2026-11-03', 5), reading(80, '', 6), reading('40', '2026-11-02', 7));
    expect(state.equip.get('m')!.readings.map((r) => [r.date, r.value, r.by])).toEqual([
      ['2026-11-01', 70, 'r3'], ['2026-11-02', 50, 'r1'], ['2026-11-02', 30, 'r2'], ['2026-11-02', 30, 'r4'], ['2026-11-02', 40, 'r7'],
    ]);
  });

  test('a mistyped reading is corrected by a later one on its date, or removed with a void', () => {
    const typo = ev('equip.meter', { eid: 'm', value: 1515, date: '2026-11-02' }, 'pc', after(2));
    const right = ev('equip.meter', { eid: 'm', value: 515, date: '2026-11-02' }, 'pc', after(3));
    const earlier = ev('equip.meter', { eid: 'm', value: 500, date: '2026-11-01' }, 'pc', after(1));
    const corrected = stateOf(machine(), earlier, typo, right).equip.get('m')!;
    expect(currentMeter(corrected)).toBe(515);
    const removed = stateOf(machine(), earlier, typo, ev('rec.void', { id: typo.id }, 'pc', after(4))).equip.get('m')!;
    expect(removed.readings.map((r) => r.value)).toEqual([500]);
    expect(currentMeter(removed)).toBe(500);
  });

  test('fill-ups: a known id is ignored even with other values; a helper may add but not remove', () => {
    const fuel = (fid: string, data: Record<string, unknown>, dev: string, minutes: number) =>
      ev('equip.fuel', { eid: 'm', fid, amount: 20, ...data }, dev, after(minutes));
    const state = stateOf(...farmDevices(), machine(),
      fuel('a', { date: '2026-11-03', cost: -1 }, 'pc', 1), fuel('a', { date: '2026-11-01', amount: 99 }, 'pc', 2),
      fuel('b', { date: '2026-11-01', meter: 5 }, 'h1', 3), fuel('c', { date: '2026-11-02', amount: 0 }, 'pc', 4),
      fuel('a', { removed: true }, 'h1', 5));
    expect(state.equip.get('m')!.fuel).toEqual([
      { fid: 'b', date: '2026-11-01', amount: 20, cost: null, meter: 5, by: null, at: after(3), mid: null },
      { fid: 'a', date: '2026-11-03', amount: 20, cost: null, meter: null, by: null, at: after(1), mid: null },
    ]);
    const removed = stateOf(...farmDevices(), machine(), fuel('a', { date: '2026-11-03' }, 'h1', 1), fuel('a', { removed: true }, 'pc', 2));
    expect(removed.equip.get('m')!.fuel).toEqual([]);
  });

  test('repairs: a helper changes only its own within 24 hours; a new one always counts; order follows the date', () => {
    const repair = (rid: string, data: Record<string, unknown>, dev: string, minutes: number) =>
      ev('equip.repair', { eid: 'm', rid, ...data }, dev, after(minutes));
    const state = stateOf(...farmDevices(), machine(),
      repair('own', { date: '2026-11-05', what: 'belt', cost: 20 }, 'h1', 1),
      repair('old', { date: '2026-11-06', what: 'tire' }, 'h1', 2),
      repair('theirs', { date: '2026-11-07', what: 'oil' }, 'pc', 3),
      repair('own', { date: '2026-11-08', cost: '', shop: 'Bob' }, 'h1', 60),
      repair('old', { what: 'late' }, 'h1', 24 * 60 + 3),
      repair('theirs', { what: 'mine now' }, 'h1', 10),
      repair('theirs', { removed: true }, 'h1', 11));
    expect(state.equip.get('m')!.repairs.map((r) => [r.rid, r.date, r.what, r.shop, r.cost, r.at])).toEqual([
      ['old', '2026-11-06', 'tire', '', null, after(2)],
      ['theirs', '2026-11-07', 'oil', '', null, after(3)],
      ['own', '2026-11-08', 'belt', 'Bob', null, after(1)],
    ]);
  });

  test('jobs are replaced whole; parts come back when sent without gone; stock never goes below 0', () => {
    const state = stateOf(machine(),
      ev('equip.job', { eid: 'm', jid: 'j', title: '', days: 90.4, every: 100 }, 'pc', after(1)),
      ev('equip.job', { eid: 'm', jid: 'j', title: 'Oil', days: 30 }, 'pc', after(2)),
      ev('equip.part', { eid: 'm', pid: 'p', qty: 2, min: 1 }, 'pc', after(3)),
      ev('equip.part', { eid: 'm', pid: 'p', gone: true, name: 'Filter' }, 'pc', after(4)),
      ev('equip.part', { eid: 'm', pid: 'p', min: '' }, 'pc', after(5)),
      ev('equip.done', { eid: 'm', jid: 'j', date: '2026-11-01', meter: '', uses: [{ pid: 'p', n: 3 }, { pid: 'nope', n: 1 }] }, 'pc', after(6)),
      ev('equip.stock', { eid: 'm', pid: 'p', delta: 'x' }, 'pc', after(7)),
    );
    const m = state.equip.get('m')!;
    expect(m.jobs).toEqual([{ jid: 'j', title: 'Oil', days: 30, every: null }]);
    expect(m.parts).toEqual([{ pid: 'p', name: 'Filter', partNo: '', qty: 0, min: null, jid: null }]);
    expect(m.done).toEqual([{ jid: 'j', date: '2026-11-01', meter: 0, by: null, note: '', at: after(6) }]);
    const restocked = stateOf(machine(), ev('equip.part', { eid: 'm', pid: 'p', qty: 1 }, 'pc', after(1)), ev('equip.stock', { eid: 'm', pid: 'p', delta: 4 }, 'pc', after(2)));
    expect(restocked.equip.get('m')!.parts[0]!.qty).toBe(5);
  });

  test('a helper may not set machines, jobs or parts after the cut-off; kinds about a missing machine are ignored', () => {
    const state = stateOf(...farmDevices(), machine(),
      ev('equip.set', { eid: 'm', name: 'Mine' }, 'h1', after(1)),
      ev('equip.job', { eid: 'm', jid: 'j' }, 'h1', after(2)),
      ev('equip.part', { eid: 'm', pid: 'p' }, 'h1', after(3)),
      ev('equip.meter', { eid: 'gone', value: 1, date: '2026-11-01' }, 'pc', after(4)));
    expect(state.equip.get('m')).toMatchObject({ name: 'Tractor', jobs: [], parts: [] });
    expect(state.equip.size).toBe(1);
  });
});
