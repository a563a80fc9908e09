import { describe, expect, test } from 'vitest';
import type { ChoreStep } from '../../../web/core/state/types/chores';
import { alarmChecklist, alarmProblem, makerTips } from '../../../web/chores/phone-alarms/alarm-checklist';
import { alarmListOf } from '../../../web/chores/phone-alarms/alarm-list';
import { alarmCheckMarkup } from '../../../web/chores/phone-alarms/alarm-check-markup';
import { parseAlarmLog, parseAlarmStatus, type AlarmStatus } from '../../../web/chores/phone-alarms/alarm-status';
import type { TimerPlace } from '../../../web/chores/timers/rings-here';
import { ev } from '../core/support/events';
import { choreSet, farmWith, person } from './support';

const DATE = '2026-03-02';
const NOW = Date.parse('2026-03-02T15:00:00.000Z');
const HOUR = 3_600_000;
const iso = (ms: number) => new Date(ms).toISOString();
const steps: ChoreStep[] = [{ id: 's1', text: 'Fill the tank' }, { id: 's2', text: 'Check the float' }] as ChoreStep[];
const tick = (cid: string, sid: string, date: string, at: number, dev: string) => ev('chore.step', { cid, date, sid, by: 'kid' }, dev, iso(at));
const timer = (cid: string, sid: string, date: string, at: number, end: number, dev: string, by: string | null = 'kid') =>
  ev('chore.timer', { cid, date, sid, end, msg: `${cid} done`, by, next: sid === 's1' ? 's2' : null }, dev, iso(at));
const stop = (cid: string, sid: string, date: string, at: number) => ev('chore.timer', { cid, date, sid, stop: 'done', by: null }, 'pc', iso(at));

describe('the alarm list handed to the phone', () => {
  const yesterday = '2026-03-01';
  const state = farmWith(person('kid'),
    choreSet('mine', { title: 'Water', steps }), choreSet('hers', { title: 'Feed', steps }), choreSet('old', { title: 'Old', steps }),
    choreSet('older', { title: 'Older', steps }),
    tick('mine', 's1', DATE, NOW - 60_000, 'phoneA'), timer('mine', 's1', DATE, NOW - 60_000, NOW + 10 * 60_000, 'phoneA'),
    tick('hers', 's1', DATE, NOW - 60_000, 'phoneB'), timer('hers', 's1', DATE, NOW - 60_000, NOW + 20 * 60_000, 'phoneB', null),
    tick('old', 's1', DATE, NOW - 3 * HOUR, 'phoneA'), timer('old', 's1', DATE, NOW - 3 * HOUR, NOW - 2 * HOUR, 'phoneA'), stop('old', 's1', DATE, NOW - 2 * HOUR),
    tick('older', 's1', yesterday, NOW - 41 * HOUR, 'phoneA'), timer('older', 's1', yesterday, NOW - 41 * HOUR, NOW - 40 * HOUR, 'phoneA'),
    stop('older', 's1', yesterday, NOW - 40 * HOUR),
  );
  const place = (parentMode: boolean, prefs: Record<string, unknown> = {}) =>
    ({ prefs, desktop: false, deviceId: 'phoneA', parentMode }) as TimerPlace & { prefs: { timerRepeat?: number; timerSound?: string } };

  test('a child phone gets its own timer; a parent phone both; stopped ones 2 h ago are only known, 40 h ago not at all', () => {
    const child = alarmListOf(state, place(false), NOW, NOW);
    expect(child.list).toEqual([{ key: `mine|${DATE}|s1`, at: NOW + 10 * 60_000, title: '⏰ mine done', body: 'Water · started by kid', next: 's2' }]);
    const parent = alarmListOf(state, place(true, { timerRepeat: 0, timerSound: 'vibrate' }), NOW, NOW);
    expect(parent.list.map((a) => [a.key, a.body])).toEqual([[`mine|${DATE}|s1`, 'Water · started by kid'], [`hers|${DATE}|s1`, 'Feed']]);
    expect([parent.rep, parent.sound, child.rep, child.sound]).toEqual([0, 'vibrate', 5, 'alarm']);
    for (const list of [child, parent]) expect(new Set(list.known)).toEqual(new Set([`mine|${DATE}|s1`, `hers|${DATE}|s1`, `old|${DATE}|s1`]));
  });

  test('with the app clock 90 s ahead of the phone, the alarm is set 90 s earlier on the phone clock', () => {
    const list = alarmListOf(state, place(false), NOW + 90_500, NOW);
    expect(list.list[0]!.at).toBe(NOW + 10 * 60_000 - 90_500);
  });

  test('alarms off on this device: nothing rings here', () => {
    expect(alarmListOf(state, place(true, { timerAlarm: 'off' }), NOW, NOW).list).toEqual([]);
  });
});

describe('the alarm log', () => {
  test('bad lines are left out', () => {
    const text = ['1700000000000|Rang Water', '|no time', '0|zero', '-5|negative', 'abc|letters', 'no bar', '', '1700000000001|a|b', '1700000000002|'].join('\n');
    expect(parseAlarmLog(text)).toEqual([{ at: 1700000000000, text: 'Rang Water' }, { at: 1700000000001, text: 'a|b' }, { at: 1700000000002, text: '' }]);
  });

  test.each([['{"notif":true}', { notif: true }], ['nope', null], ['[1]', null], ['null', null], [undefined, null]])('status %s', (text, status) => {
    expect(parseAlarmStatus(text)).toEqual(status);
  });
});

describe('the alarm checklist', () => {
  const GOOD: AlarmStatus = { notif: true, chan: true, chanId: 'timers', chanSound: true, exact: true, battery: true, dnd: 1, vol: 7, volMax: 7, fsi: true };
  const rows = (s: AlarmStatus) => alarmChecklist(s).map((r) => [r.ok, r.text, r.fix ?? '']);

  test('all good, in the order of the checks', () => {
    expect(rows(GOOD)).toEqual([
      ['good', 'Notifications are allowed', ''], ['good', 'The timer alert and its sound are on', ''],
      ['good', "Rings on time - it uses the phone's own alarm clock", ''], ['good', 'Battery: Barnlow is allowed to run in the background', ''],
    ]);
    expect(alarmProblem(GOOD)).toBe('');
  });

  test('problems sort first, bad before warn, each group in check order', () => {
    const s: AlarmStatus = { ...GOOD, exact: false, bucket: 45, dnd: 3, vol: 0, off: [{ name: 'Reminders', id: 'rem' }], chanSound: false, fsi: false };
    expect(rows(s)).toEqual([
      ['bad', 'The "Chore timers" alert has no sound picked in Android', 'chan:timers'],
      ['bad', "Android has Barnlow's battery use set to Restricted - alarms can be dropped", 'app'],
      ['bad', 'Do Not Disturb is on and it silences alarms', 'dnd'],
      ['bad', "The phone's ALARM volume is all the way down (it's its own slider, not the ring or media volume)", 'sound'],
      ['warn', 'Android may ring a few minutes late: "Alarms & reminders" is off for Barnlow', 'exact'],
      ['warn', 'The "Reminders" alert is switched off in Android - those won\'t show on this phone', 'chan:rem'],
      ['warn', 'The full-screen alarm on the lock screen is switched off for Barnlow (the alarm still rings)', 'fsi'],
      ['good', 'Notifications are allowed', ''],
    ]);
    expect(alarmProblem(s)).toBe('The "Chore timers" alert has no sound picked in Android');
  });

  test('notifications off: no channel rows and no full-screen row', () => {
    const s: AlarmStatus = { ...GOOD, notif: false, chan: false, off: [{ name: 'X', id: 'x' }], fsi: false };
    expect(rows(s).map((r) => r[2])).toEqual(['notif', '', '']);
  });

  test.each([
    [{ dnd: 4 }, ['good', 'Do Not Disturb is on, but alarms are let through']],
    [{ dnd: 2 }, ['warn', 'Do Not Disturb is on - make sure Alarms are allowed in it']],
    [{ dnd: 2, dndAlarms: true }, ['good', 'Do Not Disturb is on, but alarms are let through']],
    [{ dnd: 4, dndAlarms: false }, ['bad', 'Do Not Disturb is on and it silences alarms']],
    [{ vol: 5, volMax: 15 }, ['warn', "The phone's ALARM volume is low (5 of 15)"]],
    [{ vol: 6, volMax: 15 }, null],
    [{ vol: 0, volMax: 15, sound: 'vibrate' }, ['good', 'The timer alert is on (Vibrate only - your setting above)']],
    [{ chan: false }, ['bad', 'The "Chore timers" alert is switched off or set to silent in Android']],
    [{ sound: 'vibrate' }, ['good', 'The timer alert is on (Vibrate only - your setting above)']],
    [{ battery: false }, ['warn', 'Battery saving may put Barnlow to sleep - alarms can come late, and this phone may hear late about a timer another phone started']],
  ])('%o', (change, row) => {
    const base = rows(GOOD);
    const changed = rows({ ...GOOD, ...change } as AlarmStatus);
    const extra = changed.filter((r) => !base.some((b) => b[1] === r[1])).map((r) => [r[0], r[1]]);
    expect(extra).toEqual(row ? [row] : []);
  });

  test.each([
    ['Samsung', /^Samsung: also open/], ['POCO', /^Xiaomi \/ Redmi \/ POCO/], ['honor', /^Huawei \/ Honor/], ['vivo', /^This make of phone/],
    ['Google', /^$/], [undefined, /^$/],
  ])('maker tip for %s', (maker, tip) => expect(makerTips(maker)).toMatch(tip));
});

describe('the alarm check panel', () => {
  const stamp = (ms: number) => `t${ms}`;
  const GOOD: AlarmStatus = { notif: true, exact: true, battery: true };

  test.each([
    [null, 'Update Barnlow on this phone to check here whether its alarms can ring.'],
    [GOOD, '<b>Nothing found that would stop the alarm</b>'],
    [{ ...GOOD, exact: false, waiting: 1 }, '<b>The alarm can ring - it may come late</b> · Android is holding 1 timer alarm now'],
    [{ ...GOOD, notif: false, dnd: 3, waiting: 2 }, '<b class="warn">2 things can stop the alarm on this phone</b> · Android is holding 2 timer alarms now'],
    [{ ...GOOD, dnd: 3 }, '<b class="warn">1 thing can stop the alarm on this phone</b>'],
  ])('summary of %o', (status, text) => expect(alarmCheckMarkup(status, [], stamp)).toContain(text));

  test('rows with their fix buttons, the maker tip, and the last 10 log lines newest first', () => {
    const log = Array.from({ length: 12 }, (_, i) => ({ at: 1000 + i, text: `line ${i}` }));
    const html = alarmCheckMarkup({ ...GOOD, notif: false, maker: 'samsung' }, log, stamp);
    expect(html).toContain('❌ Notifications are switched off for Barnlow - no alarm can show or ring on this phone <button type="button" class="mini acfix" data-fix="notif">Allow</button>');
    expect(html).toContain('✅ Rings on time');
    expect(html).toContain('Samsung: also open');
    expect(html.match(/<div>t\d+ line \d+<\/div>/g)).toEqual(Array.from({ length: 10 }, (_, i) => `<div>t${1011 - i} line ${11 - i}</div>`));
    expect(alarmCheckMarkup(GOOD, [], stamp)).toContain('Nothing yet.');
  });
});
