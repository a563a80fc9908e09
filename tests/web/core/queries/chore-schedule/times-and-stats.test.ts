import { describe, expect, test } from 'vitest';
import {
  checkEarlyMinutes, choreScheduleText, choreSlot, choreStats, choreTime, choreTimeText, clock12, doneByAppliesTo, doneByText,
  effectiveChoreTime, learnedTimes, opensAt, slotTimes, splitByOpening, choresForDay,
} from '../../../../../web/core/queries/chore-schedule';
import { ev } from '../../support/events';
import { choreSet, done, doneAt, doneBy, farm, farmWith, oneChore, only, person, skip } from '../../../chores/support';

describe('clock times', () => {
  test.each([['00:00', '12:00 AM'], ['00:05', '12:05 AM'], ['12:00', '12:00 PM'], ['13:05', '1:05 PM'], ['07:00', '7:00 AM'], ['7:00', ''], ['24:00', ''], [null, '']])(
    'clock12(%s) = %s', (time, text) => expect(clock12(time)).toBe(text));

  test.each([
    [{ time: '10:59' }, 'am'], [{ time: '11:00' }, 'mid'], [{ time: '16:59' }, 'mid'], [{ time: '17:00' }, 'pm'],
    [{ time: null }, 'any'], [{ time: 'noon' }, 'any'], [{ slot: 'pm', time: '06:00' }, 'pm'],
  ])('%o is in the %s part', (fields, slot) => {
    const { state, chore } = oneChore(fields);
    expect(choreSlot(state, chore)).toBe(slot);
  });

  test('farm slot times move every chore of the slot; an own time counts only without a slot', () => {
    const state = farmWith(farm({ choreTimes: { am: '06:15' } }), choreSet('c', { slot: 'am', time: '09:00' }));
    expect(slotTimes(state)).toEqual({ am: '06:15', mid: '13:00', pm: '18:00' });
    expect([choreTime(state, only(state)), choreTimeText(state, only(state))]).toEqual(['06:15', 'Morning 6:15 AM']);
    const own = oneChore({ time: '16:45' });
    expect([choreTime(own.state, own.chore), choreTimeText(own.state, own.chore)]).toEqual(['16:45', '4:45 PM']);
  });

  test.each([
    ['a single time moves only earlier', { time: '06:00' }, { time: '09:00' }, '06:00'],
    ['a single time never moves a chore later', { time: '06:00' }, { time: '05:00' }, '05:00'],
    ['an untimed chore takes the deadline', { time: null }, { time: '09:00' }, '09:00'],
    ['a per-part day moves a slot later', { slot: 'am' }, { time: '09:00', slots: { am: '09:30' } }, '09:30'],
  ])('effective time: %s', (_name, fields, record, expected) => {
    const state = farmWith(choreSet('c', fields), doneBy('2024-01-10', record));
    expect(effectiveChoreTime(state, only(state), '2024-01-10')).toBe(expected);
  });

  test.each([
    [{ time: '15:30' }, 'Chores done by 3:30 PM'],
    [{ time: '15:30', slots: { pm: '19:00', am: '08:00', any: '12:00', mid: 'x' } }, 'Morning chores by 8:00 AM · Evening chores by 7:00 PM · Any-time chores by 12:00 PM'],
  ])('done-by words of %o', (record, text) => {
    const state = farmWith(doneBy('2024-01-10', record));
    expect(doneByText(state.doneBy.get('2024-01-10')!)).toBe(text);
  });

  test('a done-by record applies to the persons it names, or to every youth', () => {
    const state = farmWith(person('kid'), person('mom', 'parent'), doneBy('2024-01-10', { time: '15:00' }), doneBy('2024-01-11', { time: '15:00', pids: ['mom'] }));
    expect(['kid', 'mom', null].map((p) => doneByAppliesTo(state, '2024-01-10', p))).toEqual([true, false, false]);
    expect(['kid', 'mom'].map((p) => doneByAppliesTo(state, '2024-01-11', p))).toEqual([false, true]);
    expect(doneByAppliesTo(state, '2024-01-12', 'kid')).toBe(false);
  });
});

describe('learned times', () => {
  const days = ['2024-01-06', '2024-01-07', '2024-01-08', '2024-01-09'];

  test('the upper median of check-offs made on their own day', () => {
    const state = farmWith(choreSet('c'), ...['06:50', '08:00', '07:10', '07:30'].map((t, i) => doneAt('c', days[i]!, `${days[i]}T${t}`)));
    expect(learnedTimes(state, ['c'], null, '2024-01-10').get('c')).toBe('07:30');
  });

  test.each([
    ['fewer than three teach nothing', [['2024-01-08', '07:00'], ['2024-01-09', '07:00']], undefined],
    ['a check-off on a later day teaches no time', [['2024-01-06', '07:00'], ['2024-01-07', '07:00'], ['2024-01-08', '2024-01-09T07:00']], undefined],
    ['check-offs older than 30 days teach nothing', [['2023-12-10', '07:00'], ['2024-01-07', '07:00'], ['2024-01-08', '07:00']], undefined],
    ['nor those of the day itself', [['2024-01-10', '07:00'], ['2024-01-07', '07:00'], ['2024-01-08', '07:00']], undefined],
    ['the 30th day before counts', [['2023-12-11', '06:00'], ['2024-01-07', '07:00'], ['2024-01-08', '07:00']], '07:00'],
  ])('%s', (_name, checkOffs, expected) => {
    const wall = (date: string, when: string) => (when.length > 5 ? when : `${date}T${when}`);
    const state = farmWith(choreSet('c', { start: '2023-01-01' }), ...checkOffs.map(([date, when]) => doneAt('c', date!, wall(date!, when!))));
    expect(learnedTimes(state, ['c'], null, '2024-01-10').get('c')).toBe(expected);
  });

  test('check-offs around the change to summer time teach their local time', () => {
    const dates = ['2024-03-09', '2024-03-10', '2024-03-11'];
    const state = farmWith(choreSet('c'), ...dates.map((d) => doneAt('c', d, `${d}T06:15`)));
    expect(learnedTimes(state, ['c'], null, '2024-03-12').get('c')).toBe('06:15');
  });

  test('a person\'s own three check-offs win over everyone\'s', () => {
    const state = farmWith(
      choreSet('c'),
      ...days.map((d) => doneAt('c', d, `${d}T06:00`, 'mom')),
      ...['2024-01-01', '2024-01-02', '2024-01-03'].map((d) => doneAt('c', d, `${d}T18:00`, 'kid')),
    );
    expect(learnedTimes(state, ['c'], 'kid', '2024-01-10').get('c')).toBe('18:00');
    expect(learnedTimes(state, ['c'], null, '2024-01-10').get('c')).toBe('06:00');
  });
});

describe('opening time', () => {
  const at = (wall: string) => new Date(wall).getTime();

  test.each([
    ['two hours before 07:00', {}, { time: '07:00' }, '2024-01-10T04:59', '05:00'],
    ['open from 05:00', {}, { time: '07:00' }, '2024-01-10T05:00', null],
    ['a chore at 01:00 is open all day', {}, { time: '01:00' }, '2024-01-10T00:00', null],
    ['no limit with checkEarly 0', { checkEarly: 0 }, { time: '07:00' }, '2024-01-10T00:00', null],
    ['an untimed chore is open', {}, {}, '2024-01-10T00:00', null],
    ['the farm\'s own lead', { checkEarly: 30 }, { time: '07:00' }, '2024-01-10T06:00', '06:30'],
  ])('%s', (_name, farmFields, fields, wall, expected) => {
    const state = farmWith(farm(farmFields), choreSet('c', fields));
    expect(opensAt(state, only(state), '2024-01-10', '2024-01-10', at(wall))).toBe(expected);
  });

  test('only today\'s items wait, and the split counts those that open later', () => {
    const state = farmWith(choreSet('a', { time: '07:00' }), choreSet('b', { time: '09:00' }), choreSet('c', { time: '03:00' }), choreSet('d', { time: '08:00' }), done('d', '2024-01-10'));
    expect(opensAt(state, state.chores.get('a')!, '2024-01-09', '2024-01-10', at('2024-01-10T00:00'))).toBeNull();
    const split = splitByOpening(state, choresForDay(state, '2024-01-10'), '2024-01-10', at('2024-01-10T04:00'));
    expect([split.shown.map((i) => i.chore.cid).sort(), split.later, split.next]).toEqual([['c', 'd'], 2, '05:00']);
    expect(checkEarlyMinutes(farmWith())).toBe(120);
  });
});

describe('statistics of the days before a date', () => {
  test('done, late and missed; excused and paused days do not count; the date itself never', () => {
    const state = farmWith(
      choreSet('d', { start: '2024-01-01' }),
      choreSet('p', { active: false }),
      done('d', '2024-01-03'),
      doneAt('d', '2024-01-04', '2024-01-05T00:30'),
      skip('d', '2024-01-05'),
      done('d', '2024-01-08'),
    );
    expect(choreStats(state, null, '2024-01-08', 7)).toEqual({ done: 1, late: 1, missed: 4 });
  });

  test('a check-off at 00:30 local time counts for yesterday, late; one at 23:30 on the day is on time', () => {
    const state = farmWith(choreSet('d', { start: '2024-03-09' }), doneAt('d', '2024-03-09', '2024-03-10T00:30'), doneAt('d', '2024-03-10', '2024-03-10T23:30'));
    expect(choreStats(state, null, '2024-03-11', 2)).toEqual({ done: 1, late: 1, missed: 0 });
  });

  test('the zone decides the day of a stored UTC time', () => {
    const state = farmWith(choreSet('d', { start: '2024-03-09' }), ev0('d', '2024-03-09', '2024-03-10T03:30:00.000Z'));
    const newYork = process.env.TZ === 'America/New_York';
    expect(choreStats(state, null, '2024-03-10', 1)).toEqual(newYork ? { done: 1, late: 0, missed: 0 } : { done: 0, late: 1, missed: 0 });
  });

  test.each([
    ['the person\'s and unassigned chores', 'kid', false, 2],
    ['only the person\'s own', 'kid', true, 1],
    ['only unassigned ones when nobody is asked', null, true, 1],
    ['everything when nobody is asked', null, false, 3],
  ])('%s', (_name, pid, ownOnly, missed) => {
    const state = farmWith(choreSet('all'), choreSet('mine', { assign: ['kid'] }), choreSet('sis', { assign: ['sis'] }), choreSet('gone', { gone: true }));
    expect(choreStats(state, pid, '2024-01-10', 1, ownOnly).missed).toBe(missed);
  });
});

/** A completion stored with exactly this UTC time. */
function ev0(cid: string, date: string, at: string) {
  return ev('chore.done', { cid, date, at, by: null, photo: null, note: '' }, 'pc', at);
}

describe('schedule words', () => {
  test.each([
    [{ every: 'daily' }, undefined, 'Every day'],
    [{ every: 'daily', time: '07:30' }, undefined, 'Every day at 7:30 AM'],
    [{ every: 'daily', slot: 'am' }, 'Morning 7:00 AM', 'Every day - Morning 7:00 AM'],
    [{ every: 'days', n: 3 }, undefined, 'Every 3 days'],
    [{ every: 'weekly', weekdays: [1, 2, 3, 4, 5, 6] }, undefined, 'Every Mon-Sat'],
    [{ every: 'weekly', weekdays: [5, 4, 3, 2, 1] }, undefined, 'Every Mon-Fri'],
    [{ every: 'weekly', weekdays: [0, 3] }, undefined, 'Every Wed, Sun'],
    [{ every: 'weekly', weekdays: [], start: '2024-01-04' }, undefined, 'Every Thu'],
    [{ every: 'weekly', wk: 2, weekdays: [1] }, undefined, 'Every other week: Mon'],
    [{ every: 'weekly', wk: 3, weekdays: [1] }, undefined, 'Every 3 weeks: Mon'],
    [{ every: 'monthly', monthDay: 22 }, undefined, 'Monthly on the 22nd'],
    [{ every: 'monthly', monthDay: 12 }, undefined, 'Monthly on the 12th'],
    [{ every: 'monthly', monthDay: 1 }, undefined, 'Monthly on the 1st'],
    [{ every: 'monthly', monthDay: 23 }, undefined, 'Monthly on the 23rd'],
    [{ every: 'once', start: '2024-06-10' }, undefined, 'Once a year (Jun 10)'],
    [{ every: 'once', range: { from: '03-15', to: '05-31' }, seasons: ['spring', 'summer'] }, undefined, 'Once · Spring, Summer · Mar 15 to May 31'],
    [{ every: 'one', start: '2024-06-10', time: '18:00' }, undefined, 'One time - Jun 10, 2024 at 6:00 PM'],
    [{ every: 'occ', seasons: ['winter'] }, undefined, "Occasional - Log it when it's done · Winter"],
  ])('%o reads %s / %s', (fields, timeText, text) => {
    expect(choreScheduleText(oneChore(fields).chore, timeText)).toBe(text);
  });
});
