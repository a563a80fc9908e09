import { describe, expect, test } from 'vitest';
import {
  editTimeLeft, formatTimeLeft, isParentDevice, isRestricted, mayChange, ownWithin24h,
} from '../../../web/core/authority/device-authority';
import { applyNoteLog } from '../../../web/core/authority/note-log';
import { createAppClock, useAppClock } from '../../../web/core/clock';
import type { NoteEntry } from '../../../web/core/state/types/notes';
import { AFTER, BEFORE, atMin, ev, stateOf } from './support/events';

const T = '2026-05-01T10:00:00.000Z';
const reg = (dev: string, fields: Record<string, unknown> = {}, by = dev, at = T) =>
  ev('device.set', { dev, ...fields }, by, at);

describe('parent devices', () => {
  test.each([
    ['an empty device list makes every device a parent', [], { x: true }],
    ['only unflagged phones: every phone and unlisted device is a parent', [reg('p1'), reg('p2')], { p1: true, p2: true, x: true }],
    ['a PC makes unflagged phones and unlisted devices helpers', [reg('p1'), reg('pc', { kind: 'pc' })], { p1: false, pc: true, x: false }],
    ['a flagged phone ends it as well', [reg('p1', { parent: true }), reg('p2')], { p1: true, p2: false, x: false }],
  ])('%s', (_name, events, expected) => {
    const state = stateOf(...events);
    for (const [dev, want] of Object.entries(expected)) expect(isParentDevice(state, dev), dev).toBe(want);
  });

  test('a youth PC is a helper unless flagged, yet still makes phones helpers', () => {
    const base = [
      ev('person.set', { pid: 'kid', name: 'Kid', role: 'youth' }, 'p1', T),
      reg('p1'),
      reg('pc', { kind: 'pc', pid: 'kid' }),
    ];
    const state = stateOf(...base);
    expect(isParentDevice(state, 'pc')).toBe(false);
    expect(isParentDevice(state, 'p1')).toBe(false);
    state.devices.get('pc')!.parent = true;
    expect(isParentDevice(state, 'pc')).toBe(true);
  });

  test('a retired PC is no parent and no longer counts as parent-capable', () => {
    const state = stateOf(reg('pc', { kind: 'pc' }), reg('p1'), reg('pc2', { kind: 'pc' }),
      ev('device.set', { dev: 'pc', retired: true }, 'pc2', atMin(T, 1)),
      ev('device.set', { dev: 'pc2', retired: true }, 'pc', atMin(T, 2)));
    expect(state.devices.get('pc')?.retired).toBe(atMin(T, 1));
    expect(state.devices.get('pc2')?.retired).toBeUndefined();
    expect(isParentDevice(state, 'pc')).toBe(false);
    expect(isParentDevice(state, 'p1')).toBe(false);
    state.devices.get('pc2')!.retired = T;
    expect(isParentDevice(state, 'p1')).toBe(true);
  });

  test('restriction starts exactly at the cut-off and spares parents', () => {
    const state = stateOf(reg('pc', { kind: 'pc' }), reg('p1'));
    expect(isRestricted(state, ev('x', {}, 'p1', BEFORE))).toBe(false);
    expect(isRestricted(state, ev('x', {}, 'p1', AFTER))).toBe(true);
    expect(isRestricted(state, ev('x', {}, 'pc', AFTER))).toBe(false);
  });
});

describe('24-hour own-entry rule', () => {
  const e = ev('x', {}, 'p1', atMin(T, 24 * 60 - 1));
  test.each([
    ['p1', T, true], ['p1', atMin(T, -1), false], ['p2', T, false], ['', T, false], ['p1', '', false],
    ['p1', atMin(T, 60 * 30), true],
  ])('ownWithin24h(%j, %j)', (dev, time, want) => {
    expect(ownWithin24h(dev, time, e)).toBe(want);
  });

  test('mayChange: parent always, else own record younger than 24 hours', () => {
    const rec = { dev: 'p1', at: T };
    expect(mayChange(rec, 'p2', true, atMin(T, 10_000))).toBe(true);
    expect(mayChange(rec, 'p1', false, atMin(T, 24 * 60 - 1))).toBe(true);
    expect(mayChange(rec, 'p1', false, Date.parse(atMin(T, 24 * 60)))).toBe(false);
    expect(mayChange(rec, 'p2', false, T)).toBe(false);
  });

  test('time left to change, by the app clock', () => {
    useAppClock(createAppClock({ deviceNow: () => Date.parse(T), monotonicNow: () => 0, storage: null }));
    expect(editTimeLeft(atMin(T, -25 * 60))).toBe(0);
    expect(editTimeLeft(atMin(T, -60))).toBe(23 * 3_600_000);
    expect(editTimeLeft('not a time')).toBe(0);
  });

  test.each([
    [3_600_000, '1 h 0 min'], [3_599_999, '60 min'], [1, '1 min'], [0, '1 min'], [5_460_000, '1 h 31 min'],
    [86_400_000, '24 h 0 min'],
  ])('formatTimeLeft(%i) = %s', (ms, want) => {
    expect(formatTimeLeft(ms)).toBe(want);
  });
});

describe('note threads', () => {
  test('adds, skips repeats, changes and removes within the rules', () => {
    const record: { log?: NoteEntry[] } = {};
    applyNoteLog(record, { note: '  first note ' }, ev('n', {}, 'p1', T, 'n1'), false, 'first note');
    expect(record.log).toEqual([]);
    applyNoteLog(record, { text: 'a'.repeat(2100), by: 'kid' }, ev('n', {}, 'p1', T, 'n2'), false, '');
    expect(record.log?.[0]).toEqual({ id: 'n2', at: T, by: 'kid', dev: 'p1', text: 'a'.repeat(2000) });
    applyNoteLog(record, { note: 'a'.repeat(2000) }, ev('n', {}, 'p1', T, 'n3'), false, '');
    expect(record.log).toHaveLength(1);

    applyNoteLog(record, { edit: 'n2', note: '   ' }, ev('n', {}, 'p1', atMin(T, 5)), false, '');
    expect(record.log?.[0]?.text).toBe('a'.repeat(2000));
    applyNoteLog(record, { edit: 'n2', note: 'fixed' }, ev('n', {}, 'p2', atMin(T, 5)), false, '');
    expect(record.log?.[0]?.text).toBe('a'.repeat(2000));
    applyNoteLog(record, { edit: 'n2', note: 'fixed' }, ev('n', {}, 'p1', atMin(T, 5)), false, '');
    expect(record.log?.[0]).toMatchObject({ text: 'fixed', edited: atMin(T, 5) });
    applyNoteLog(record, { edit: 'n2', removed: true }, ev('n', {}, 'p1', atMin(T, 24 * 60)), false, '');
    expect(record.log).toHaveLength(1);
    applyNoteLog(record, { edit: 'n2', removed: true }, ev('n', {}, 'p2', atMin(T, 24 * 60)), true, '');
    expect(record.log).toEqual([]);
  });
});
