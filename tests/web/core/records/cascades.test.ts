import { describe, expect, test } from 'vitest';
import type { LogEvent } from '../../../../web/core/log/event';
import { DEVICES, T, atMin, ev, stateOf } from './support/fixture';

const voidOf = (target: LogEvent, minutes: number) => ev('rec.void', { id: target.id }, 'pc', atMin(T, minutes));
const cost = (mid: string, amount: number, minutes: number, src?: string) =>
  ev('money.set', { mid, amount, ...(src ? { src } : {}) }, 'pc', atMin(T, minutes));

describe('money entries go with the records they were written for', () => {
  test('a treatment\'s cost goes only when every version of the treatment is voided', () => {
    const first = ev('treat', { tid: 't1', dose: '2 mL' }, 'pc', atMin(T, 0));
    const edit = ev('treat', { tid: 't1', dose: '3 mL' }, 'pc', atMin(T, 2));
    const log = [...DEVICES, first, cost('treat-t1', 12, 1, 'treat'), edit, cost('treat-t1', 15, 3), cost('other', 5, 4)];

    const oneVoided = stateOf(...log, voidOf(first, 5));
    expect(oneVoided.treatments.map((t) => [t.tid, t.dose, t.alt])).toEqual([['t1', '3 mL', undefined]]);
    expect(oneVoided.money.get('treat-t1')).toMatchObject({ amount: 15, src: 'treat' });

    const allVoided = stateOf(...log, voidOf(first, 5), voidOf(edit, 6));
    expect(allVoided.treatments).toEqual([]);
    expect([...allVoided.money.keys()]).toEqual(['other']);
  });

  test('voiding a processing day brings the birds back and takes its fee and supplies along', () => {
    const proc = ev('batch.proc', { uid: 'fl', id: 'pd1', date: '2026-06-01', birds: 12 }, 'pc', atMin(T, 1));
    const noId = ev('batch.proc', { uid: 'fl', date: '2026-06-02', birds: 0 }, 'pc', atMin(T, 4));
    const log = [
      ...DEVICES, ev('unit.add', { uid: 'fl', kind: 'group', count: 12, batch: {} }, 'pc', T), proc,
      cost('proc-pd1-fee', 60, 2, 'proc'), cost('proc-pd1-sup', 8, 3, 'proc'), noId, cost(`proc-${noId.id}-fee`, 9, 5),
    ];
    const processed = stateOf(...log);
    expect(processed.units.get('fl')).toMatchObject({ count: 0, status: 'butchered' });

    const undone = stateOf(...log, voidOf(proc, 10), voidOf(noId, 11));
    expect(undone.units.get('fl')).toMatchObject({ count: 12, status: 'active', batch: expect.objectContaining({ procs: [] }) });
    expect([...undone.money.keys()]).toEqual([`proc-${noId.id}-fee`]);
  });

  test('voiding a farrier visit takes its money entry along', () => {
    const visit = ev('dated', { uid: 'hx', date: '2026-05-01', type: 'farrier', d: { mid: 'far1', trim: true } }, 'pc', T);
    const log = [...DEVICES, visit, cost('far1', 45, 1, 'farrier')];
    expect(stateOf(...log).money.get('far1')).toMatchObject({ amount: 45, src: 'farrier' });
    const undone = stateOf(...log, voidOf(visit, 2));
    expect([undone.dated, [...undone.money.keys()]]).toEqual([[], []]);
  });
});
