import { describe, expect, test } from 'vitest';
import { atTime } from '../../../web/chores/alerts';
import type { Alert } from '../../../web/chores/alerts/alert-texts';
import { arrivalGroups, type ArrivalContext, type ArrivalGroup } from '../../../web/chores/alerts/arrival-plan';
import { checkOffAlerts } from '../../../web/chores/alerts/check-off-alerts';
import { holdAlerts, inQuietHours, takeHeldAlerts, type HeldStore } from '../../../web/chores/alerts/quiet-hours';
import { showAlerts, showArrivalGroups, type AlertOutlets } from '../../../web/chores/alerts/show-alerts';
import type { LogEvent } from '../../../web/core/log/event';
import type { AppState } from '../../../web/core/state/app-state';
import { ev, stateOf } from '../core/support/events';

const DAY = '2026-06-20';
const iso = (date: string, time: string) => new Date(atTime(date, time)).toISOString();
const NOW = atTime(DAY, '22:00');
const PHONE = 'phone1';
const PC = 'pc1';

const base = [
  ev('device.set', { dev: PC, name: 'PC', kind: 'pc', pid: null }, PC, '2026-01-01T00:00:00.000Z'),
  ev('device.set', { dev: PHONE, name: "Mom's phone", kind: 'phone', pid: 'ma', parent: true }, PC, '2026-01-01T00:00:00.000Z'),
  ev('person.set', { pid: 'ann', name: 'Ann', role: 'youth', active: true }, PC, '2026-01-01T00:00:00.000Z'),
  ev('person.set', { pid: 'ma', name: 'Mom', role: 'parent', active: true }, PC, '2026-01-01T00:00:00.000Z'),
  ev('chore.set', { cid: 'eggs', title: 'Collect eggs', every: 'daily', start: '2026-01-01', assign: ['ann'] }, PC, '2026-01-01T00:00:00.000Z'),
  ev('unit.add', { uid: 'u1', kind: 'animal', species: 'goat', name: 'Daisy', tag: 'G7', status: 'active' }, PC, '2026-01-01T00:00:00.000Z'),
];

function ctxOf(arrived: LogEvent[], over: Partial<ArrivalContext> = {}): { ctx: ArrivalContext; state: AppState } {
  const state = stateOf(...base, ...arrived);
  return { state, ctx: { state, now: NOW, thisDevice: PC, person: null, parentMode: true, doneAlerts: true, shown: new Set(), ...over } };
}

const texts = (groups: ArrivalGroup[]) => groups.map((g) => (g.show === 'text' ? g.text : g.show === 'cheer' ? g.cheers.map((c) => c.title).join('|') : g.show));

describe('quiet hours', () => {
  test.each([
    ['21:00', '06:00', '23:30', true], ['21:00', '06:00', '05:59', true], ['21:00', '06:00', '06:00', false],
    ['21:00', '06:00', '20:59', false], ['21:00', '06:00', '21:00', true], ['13:00', '14:00', '13:00', true],
    ['13:00', '14:00', '13:59', true], ['13:00', '14:00', '14:00', false], ['13:00', '14:00', '12:59', false],
    ['08:00', '08:00', '08:00', false], ['', '06:00', '05:00', false], ['21:00', '', '23:00', false],
  ])('from %s to %s: %s is quiet: %s', (from, to, time, quiet) => {
    expect(inQuietHours(from, to, atTime(DAY, time))).toBe(quiet);
  });
});

describe('check-off alerts', () => {
  const done = (cid: string, date: string, at: string, extra: Record<string, unknown> = {}, dev = PHONE) =>
    ev('chore.done', { cid, date, at, by: 'ann', photo: null, note: '', ...extra }, dev, at);

  test('the title names the checker and the chore; the body eggs, photo, note and time', () => {
    const at = iso(DAY, '07:05');
    const d = done('eggs', DAY, at, { photo: 'p1', note: 'All clean' });
    const eggs = ev('eggs', { date: DAY, count: 7, broken: 2, cid: 'eggs', by: 'ann' }, PHONE, at);
    const { state } = ctxOf([d, eggs]);
    expect(checkOffAlerts(state, [d, eggs], true, PC, atTime(DAY, '08:00'))).toEqual([
      { title: '✓ Ann: Collect eggs', body: '7 eggs (2 thrown out) · 📷 Photo sent · All clean · 7:05 AM' },
    ]);
  });

  test.each([
    ['a chore of yesterday checked off this morning is late', '2026-06-19', PHONE, true, 1],
    ['switched off', DAY, PHONE, false, 0],
    ['made on this device', DAY, PC, true, 0],
  ])('%s', (_name, date, dev, on, n) => {
    const d = done('eggs', date, iso(DAY, '07:00'), {}, dev);
    const { state } = ctxOf([d]);
    const alerts = checkOffAlerts(state, [d], on, PC, atTime(DAY, '08:00'));
    expect(alerts).toHaveLength(n);
    if (date !== DAY) expect(alerts[0]!.title).toBe('✓ Ann: Collect eggs (Late)');
  });

  test('older than 12 hours, or of a chore that no longer exists: nothing', () => {
    const old = done('eggs', DAY, iso('2026-06-19', '07:00'));
    const gone = done('nochore', DAY, iso(DAY, '07:00'));
    const { state } = ctxOf([old, gone]);
    expect(checkOffAlerts(state, [old, gone], true, PC, atTime(DAY, '08:00'))).toEqual([]);
  });
});

function recordingOutlets(quiet: () => boolean, store: HeldStore) {
  const log: string[] = [];
  const notified: Alert[] = [];
  const out: AlertOutlets = {
    sink: (text) => log.push(`sink:${text}`),
    chime: () => log.push('chime'),
    lowChime: () => log.push('low'),
    notify: (alerts) => void notified.push(...alerts),
    cheerNotice: (alerts) => log.push(`cheer:${alerts.map((a) => a.title).join('|')}`),
    problemPopup: () => log.push('popup'),
    quiet,
    hold: (alerts) => holdAlerts(store, alerts),
  };
  return { out, log, notified };
}

function memoryStore(): HeldStore & { text: string | null } {
  const s = {
    text: null as string | null,
    read: () => s.text,
    write: (t: string) => void (s.text = t),
    remove: () => void (s.text = null),
  };
  return s;
}

describe('check-offs during the quiet hours', () => {
  test('six check-offs at 22:00 are held, and shown together at the first release after 06:00', () => {
    const names = ['Eggs', 'Water', 'Hay', 'Goats', 'Hens', 'Gate'];
    const chores = names.map((t, i) => ev('chore.set', { cid: `k${i}`, title: t, every: 'daily', start: '2026-01-01' }, PC, '2026-01-01T00:00:00.000Z'));
    const dones = names.map((_t, i) => ev('chore.done', { cid: `k${i}`, date: DAY, at: iso(DAY, '21:50'), by: 'ann', photo: null, note: '' }, PHONE, iso(DAY, '21:50')));
    const { ctx } = ctxOf([...chores, ...dones]);
    const store = memoryStore();
    const clock = { now: NOW };
    const quiet = () => inQuietHours('21:00', '06:00', clock.now);
    const night = recordingOutlets(quiet, store);
    showArrivalGroups(arrivalGroups(ctx, [...chores, ...dones]), night.out);
    expect(night.log).toEqual([]);
    expect(night.notified).toEqual([]);
    expect(JSON.parse(store.text!)).toHaveLength(6);

    clock.now = atTime('2026-06-21', '05:59');
    expect(takeHeldAlerts(store, quiet())).toEqual([]);
    clock.now = atTime('2026-06-21', '06:00');
    const morning = recordingOutlets(quiet, store);
    showAlerts(takeHeldAlerts(store, quiet()), morning.out);
    expect(morning.log).toEqual([
      'chime',
      'sink:6 chores done:\n• Ann: Eggs\n• Ann: Water\n• Ann: Hay\n• Ann: Goats\n• Ann: Hens\n…and 1 more',
    ]);
    expect(morning.notified).toEqual([{ title: '6 chores done', body: 'Ann: Eggs, Ann: Water, Ann: Hay, Ann: Goats, Ann: Hens, Ann: Gate' }]);
    expect(store.text).toBeNull();
  });

  test('outside the quiet hours up to 4 are notified one by one, and one shows as title and body', () => {
    const d = ev('chore.done', { cid: 'eggs', date: DAY, at: iso(DAY, '07:00'), by: 'ann', photo: null, note: '' }, PHONE, iso(DAY, '07:00'));
    const { ctx } = ctxOf([d], { now: atTime(DAY, '07:01') });
    const day = recordingOutlets(() => false, memoryStore());
    showArrivalGroups(arrivalGroups(ctx, [d]), day.out);
    expect(day.log).toEqual(['chime', 'sink:✓ Ann: Collect eggs\n7:00 AM']);
    expect(day.notified).toEqual([{ title: '✓ Ann: Collect eggs', body: '7:00 AM' }]);
  });

  test('the held list keeps its last 100', () => {
    const store = memoryStore();
    holdAlerts(store, Array.from({ length: 70 }, (_, i) => ({ title: `a${i}`, body: '' })));
    holdAlerts(store, Array.from({ length: 70 }, (_, i) => ({ title: `b${i}`, body: '' })));
    const held = JSON.parse(store.text!) as Alert[];
    expect(held).toHaveLength(100);
    expect(held[0]!.title).toBe('a40');
  });
});

describe('arrivals for the person using this device', () => {
  const at = iso(DAY, '21:00');
  const kid = { person: 'ann', parentMode: false };

  test.each<[string, LogEvent[], Partial<ArrivalContext>, string[]]>([
    ['a send-back', [ev('chore.undo', { cid: 'eggs', date: DAY, back: true, by: 'ma', to: 'ann', reason: 'Missed the nest box' }, PHONE, at)], kid,
      ['↩ Sent back: Collect eggs\nMissed the nest box - Mom']],
    ['two send-backs', [
      ev('chore.undo', { cid: 'eggs', date: DAY, back: true, by: 'ma', to: 'ann', reason: 'Again' }, PHONE, at),
      ev('chore.undo', { cid: 'gone', date: DAY, back: true, by: null, to: 'ann', reason: '' }, PHONE, at)], kid,
      ['↩ 2 chores sent back:\n• Collect eggs - Again - Mom\n• Chore']],
    ['a new chore', [ev('chore.set', { cid: 'hay', title: 'Feed hay', every: 'daily', start: DAY, assign: ['ann'] }, PHONE, at)], kid,
      ['🆕 New chore: Feed hay']],
    ['an edit of a chore that existed before', [ev('chore.set', { cid: 'eggs', title: 'Collect eggs twice', every: 'daily', start: DAY, assign: ['ann'] }, PHONE, at)], kid, []],
    ['a cheer', [ev('chore.cheer', { cid: 'eggs', date: DAY, to: 'ann', by: 'ma', msg: 'Great job!', undo: false }, PHONE, at)], kid,
      ['Great job! - Mom']],
    ['a tag in a picture', [ev('pic.add', { id: 'p1', photo: 'x', date: DAY, by: 'ma', uids: [], pids: ['ann'], tags: ['fair'], note: '' }, PHONE, at)], kid,
      ['📸 Mom tagged you in a picture!']],
    ['a done-by deadline for today', [ev('chore.doneby', { date: DAY, time: '18:00', pids: ['ann'], by: 'ma', note: 'Fair tomorrow', label: '' }, PHONE, at)], kid,
      ['⏰ Get your chores done by 6:00 PM\nFair tomorrow - Mom']],
    ['an answer to my picture', [
      ev('photo.submit', { id: 's1', photo: 'x', by: 'ann', uid: 'u1', kind: 'official', tag: '', note: '' }, PHONE, at),
      ev('photo.review', { id: 's1', ok: false, by: 'ma', reason: 'Blurry', uid: 'u1' }, PHONE, at)], kid,
      ['✗ Not this photo of Daisy - Blurry']],
    ['events the background check already rang for', [ev('chore.cheer', { cid: 'eggs', date: DAY, to: 'ann', by: 'ma', msg: 'Yay', undo: false }, PHONE, at, 'rung1')],
      { ...kid, shown: new Set(['rung1']) }, []],
    ["a child's device: no check-off or picture-review alerts", [
      ev('chore.done', { cid: 'eggs', date: DAY, at, by: 'ann', photo: null, note: '' }, PHONE, at),
      ev('photo.submit', { id: 's2', photo: 'x', by: 'ma', uid: 'u1', kind: 'tag', tag: '', note: '' }, PHONE, at)], kid, []],
    ['a parent: pictures to review', [ev('photo.submit', { id: 's3', photo: 'x', by: 'ann', uid: 'u1', kind: 'tag', tag: '', note: '' }, PHONE, at)], {},
      ['📥 Ann sent a tag picture of Daisy']],
    ['a problem report for a parent', [ev('problem.report', { id: 'pr1', photo: 'px', date: DAY, by: 'ann', kind: 'fence', urgency: 'now', where: 'North gate', note: '' }, PHONE, at)], {},
      ['problems']],
  ])('%s', (_name, arrived, over, shown) => {
    const { ctx } = ctxOf(arrived, over);
    expect(texts(arrivalGroups(ctx, arrived))).toEqual(shown);
  });

  test('a problem notifies its notice and opens the pop-up', () => {
    const report = ev('problem.report', { id: 'pr1', photo: 'px', date: DAY, by: 'ann', kind: 'fence', urgency: 'now', where: 'North gate', note: '' }, PHONE, iso(DAY, '21:00'));
    const { ctx } = ctxOf([report]);
    const rec = recordingOutlets(() => true, memoryStore());
    showArrivalGroups(arrivalGroups(ctx, [report]), rec.out);
    expect(rec.notified).toEqual([{ title: '⚠ Fence or gate broken - NEED HELP NOW', body: 'Ann · North gate' }]);
    expect(rec.log).toEqual(['popup']);
  });

  test('events older than their kind allows give nothing: a cheer after 24 hours, a send-back after 12', () => {
    const cheer = ev('chore.cheer', { cid: 'eggs', date: DAY, to: 'ann', by: 'ma', msg: 'Yay', undo: false }, PHONE, iso('2026-06-19', '22:30'));
    const back = ev('chore.undo', { cid: 'eggs', date: DAY, back: true, by: 'ma', to: 'ann', reason: '' }, PHONE, iso(DAY, '09:30'));
    const { ctx } = ctxOf([cheer, back], kid);
    expect(arrivalGroups(ctx, [cheer, back])).toEqual([{ show: 'cheer', cheers: [{ title: 'Yay - Mom', body: 'Collect eggs' }], notify: [{ title: 'Yay - Mom', body: 'Collect eggs' }] }]);
  });
});
