import { describe, expect, test } from 'vitest';
import { approvalEvents, changeSummary, findEvent, fixLabel, fixTargetUnit, seriesIds } from '../../../../web/core/fixes';
import type { ChangeRequest } from '../../../../web/core/state/types/devices';
import { ev, stateOf } from '../support/events';

const AT = '2026-11-05T10:00:00.000Z';
const LATER = '2026-11-07T10:00:00.000Z';
const weight = ev('weight', { uid: 'a', date: '2026-11-05', kg: 10 }, 'phone1', AT);
const breeding = ev('breed', { bid: 'b1', dam: 'a', date: '2026-11-01' }, 'phone1', AT);
const t1 = ev('treat', { tid: 'tx', uids: ['a'], date: '2026-11-05', product: 'Drug' }, 'pc1', AT);
const t2 = ev('treat', { tid: 'tx', uids: ['a'], date: '2026-11-05', product: 'Drug', dose: '2 ml' }, 'pc1', AT);
const request = (rid: string, data: Record<string, unknown>) => ev('change.req', { rid, ...data }, 'phone1', LATER);
const move = ev('unit.edit', { uid: 'a', fields: { location: 'Barn' } }, 'phone1', AT);

const pcSet = ev('device.set', { dev: 'pc1', kind: 'pc' }, 'pc1', '2026-01-01T00:00:00.000Z');
const state = stateOf(
  pcSet,
  ev('device.set', { dev: 'phone1', kind: 'phone' }, 'phone1', '2026-01-01T00:00:00.000Z'),
  ev('unit.add', { uid: 'a', species: 'goat', name: 'Daisy', tag: 'D1' }, 'pc1', AT),
  ev('unit.add', { uid: 'b', species: 'goat', name: 'Bella' }, 'pc1', AT),
  weight, breeding, t1, t2, move,
  ev('money.set', { mid: 'm-old', date: '2026-11-01', kind: 'expense', category: 'feed', amount: 5 }, 'pc1', AT),
  request('r-edit', { target: weight.id, what: 'edit', kind: 'device.set', data: { uid: 'b', date: '2026-11-04', kg: 12, id: 'forged', dev: 'phone1' } }),
  request('r-breed', { target: breeding.id, what: 'edit', kind: 'breed', data: { bid: 'other', date: '2026-11-02', sire: 's' } }),
  request('r-remove', { target: weight.id, what: 'remove', kind: 'weight' }),
  request('r-add', { target: 'add:m-new', what: 'add', kind: 'money.set', data: { mid: 'm-new', amount: 9, kind: 'expense' } }),
  request('r-add-device', { target: 'add:x', what: 'add', kind: 'device.set', data: { dev: 'phone1', parent: true, mid: 'x' } }),
  request('r-add-farm', { target: 'add:y', what: 'add', kind: 'farm.set', data: { pinHash: '', mid: 'y' } }),
  request('r-add-mismatch', { target: 'add:m-a', what: 'add', kind: 'money.set', data: { mid: 'm-b', amount: 1 } }),
  request('r-add-existing', { target: 'add:m-old', what: 'add', kind: 'money.set', data: { mid: 'm-old', amount: 0 } }),
  request('r-gone', { target: 'no-such-event', what: 'remove', kind: 'weight' }),
  request('r-device', { target: pcSet.id, what: 'remove', kind: 'weight' }),
  request('r-move-edit', { target: move.id, what: 'edit', kind: 'unit.edit', data: { uid: 'a', fields: { name: 'Mine' } } }),
);
const req = (rid: string): ChangeRequest => state.changeReqs.get(rid)!;

describe('what approving a helper\'s request writes', () => {
  test('an edit is written with the target\'s kind and the target\'s record ids', () => {
    expect(approvalEvents(state, req('r-edit'))).toEqual({
      ok: true,
      events: [
        { kind: 'rec.void', data: { id: weight.id } },
        { kind: 'weight', data: { uid: 'b', date: '2026-11-04', kg: 12, dev: 'phone1' } },
        { kind: 'change.decide', data: { rid: 'r-edit', ok: true } },
      ],
    });
  });

  test('a breeding edit keeps its breeding', () => {
    const approval = approvalEvents(state, req('r-breed'));
    expect(approval.ok && approval.events[0]).toEqual({ kind: 'breed.edit', data: { bid: 'b1', date: '2026-11-02', sire: 's' } });
  });

  test('a removal voids the target; an addition appends a new money entry', () => {
    const removal = approvalEvents(state, req('r-remove'));
    expect(removal.ok && removal.events.map((e) => e.kind)).toEqual(['rec.void', 'change.decide']);
    const addition = approvalEvents(state, req('r-add'));
    expect(addition.ok && addition.events[0]).toEqual({ kind: 'money.set', data: { mid: 'm-new', amount: 9, kind: 'expense' } });
  });

  test.each([
    ['an addition of a device record', 'r-add-device', 'refused'],
    ['an addition of farm settings', 'r-add-farm', 'refused'],
    ['an addition whose target names another entry', 'r-add-mismatch', 'refused'],
    ['an addition over an existing entry', 'r-add-existing', 'refused'],
    ['a removal of a record kind that is not an entry', 'r-device', 'refused'],
    ['a change of an event that is not there', 'r-gone', 'gone'],
    ['an edit of a kind that is only ever taken back', 'r-move-edit', 'refused'],
  ])('%s cannot be approved', (_name, rid, why) => {
    expect(approvalEvents(state, req(rid))).toEqual({ ok: false, why });
  });
});

describe('the entry a fix is about', () => {
  test('labels, animals and treatment series', () => {
    expect(findEvent(weight.id, state)).toBe(weight);
    expect(fixTargetUnit(breeding, state)).toBe('a');
    expect(fixLabel(weight, state)).toBe('weight Nov 5 (Daisy)');
    expect(seriesIds(t1, state)).toEqual([t2.id]);
    expect(seriesIds(weight, state)).toEqual([]);
  });

  test('the summary leaves out ids and shows weights in the farm\'s unit', () => {
    expect(changeSummary({ uid: 'a', kg: 10, date: '2026-11-05', note: '', photo: 'p1', d: {} }, state))
      .toBe('weight: 22.05 lb · date: 2026-11-05');
  });
});
