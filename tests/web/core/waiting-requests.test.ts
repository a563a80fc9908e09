import { describe, expect, test } from 'vitest';
import { hasWaitingRequest } from '../../../web/core/fixes/fix-mode';
import { deviceId } from '../../../web/core/store/records';
import { ev, stateOf } from './support/events';

const AT = '2026-05-01T10:00:00.000Z';
const me = deviceId();
const req = (rid: string, target: string, dev: string) =>
  ev('change.req', { rid, target, what: 'remove', kind: 'weight', data: null, label: 'weight' }, dev, AT);

describe('a waiting request of this device', () => {
  const state = stateOf(
    ev('weight', { uid: 'u1', date: '2026-04-01', kg: 20 }, me, AT, 'w1'),
    req('r1', 'w1', me),
    req('r2', 'w2', 'other-phone'),
    req('r3', 'w3', me),
    ev('change.decide', { rid: 'r3', ok: false }, 'pc', AT),
  );

  test.each([
    ['w1', true, 'asked by this device, not decided'],
    ['w2', false, 'asked by another device'],
    ['w3', false, 'decided'],
    ['w4', false, 'never asked'],
  ])('%s: %s (%s)', (target, waiting) => {
    expect(hasWaitingRequest(target, state)).toBe(waiting);
  });

  test('is looked up, not searched: a list of many rows reads the requests once per state', () => {
    let reads = 0;
    const values = state.changeReqs.values.bind(state.changeReqs);
    const counted = stateOf(...state.log);
    counted.changeReqs.values = () => {
      reads += 1;
      return values();
    };
    for (let row = 0; row < 200; row++) hasWaitingRequest(`w${row}`, counted);
    expect(reads).toBe(1);
  });
});
