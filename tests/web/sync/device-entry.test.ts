import { expect, test } from 'vitest';
import { isParentDevice } from '../../../web/core/authority/device-authority';
import { ev, stateOf } from '../core/support/events';
import { looksLikePC } from '../../../web/sync/devices/record-device';
import { minutesAgo } from '../../../web/sync/devices/last-heard';

const AT = '2026-11-02T10:00:00.000Z';
const LATER = '2026-11-05T10:00:00.000Z';

test('a new PC on a farm that lists another PC enters itself and is a parent device', () => {
  const old = ev('device.set', { dev: 'dOld', kind: 'pc', name: 'Office PC', pid: null, ver: '0.9.0' }, 'dOld', AT);
  const before = stateOf(old);
  expect(isParentDevice(before, 'dNew')).toBe(false);
  const entry = ev('device.set', { dev: 'dNew', kind: 'pc', name: '', pid: null, ver: '0.9.1' }, 'dNew', LATER);
  const after = stateOf(old, entry);
  expect(after.devices.get('dNew')).toMatchObject({ kind: 'pc', ver: '0.9.1', parent: false });
  expect(isParentDevice(after, 'dNew')).toBe(true);
  // So its parent-only and restricted records count from then on.
  const chore = ev('chore.set', { cid: 'c1', title: 'Feed hens', slot: 'am' }, 'dNew', '2026-11-05T10:01:00.000Z');
  expect(stateOf(old, entry, chore).chores.has('c1')).toBe(true);
});

test.each([
  ['Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/605.1.15 (KHTML, like Gecko)', true],
  ['Mozilla/5.0 (Windows NT 10.0; Win64; x64)', true],
  ['Mozilla/5.0 (Linux; Android 14; Pixel 8)', false],
  ['Mozilla/5.0 (iPhone; CPU iPhone OS 17_0 like Mac OS X)', false],
  ['Mozilla/5.0 (iPad; CPU OS 17_0 like Mac OS X)', false],
])('%s looks like a PC: %s', (agent, pc) => {
  expect(looksLikePC(agent)).toBe(pc);
});

test.each([
  [null, '-'],
  ['2026-11-05T09:58:30.000Z', '1 min ago'],
  ['2026-11-05T10:05:00.000Z', '0 min ago'],
  ['2026-11-05T09:00:01.000Z', '59 min ago'],
])('last heard %s: %s', (time, text) => {
  expect(minutesAgo(time, Date.parse('2026-11-05T10:00:00.000Z'))).toBe(text);
});

test('an hour or more ago shows the local date and time', () => {
  const at = new Date(2026, 10, 5, 8, 7).toISOString();
  expect(minutesAgo(at, new Date(2026, 10, 5, 10, 0).getTime())).toBe('Nov 5, 8:07 AM');
});
