import { describe, expect, test } from 'vitest';
import { choresForDay, occasionalChores, lastDone } from '../../../../../web/core/queries/chore-schedule';
import type { LogEvent } from '../../../../../web/core/log/event';
import { choreSet, done, doneAt, doneBy, farmWith, person, skip } from '../../../chores/support';

/** The day list as "<cid> <date>" plus " late" or " done". */
function listOf(date: string, ...events: LogEvent[]): string[] {
  return choresForDay(farmWith(...events), date).map((i) => `${i.chore.cid} ${i.date}${i.late ? ' late' : ''}${i.done ? ' done' : ''}`);
}

const tuesdays = choreSet('t', { every: 'weekly', weekdays: [2], start: '2024-01-02' });
const monWedFri = choreSet('m', { every: 'weekly', weekdays: [1, 3, 5], start: '2024-01-01' });

describe('which items a day shows', () => {
  test.each([
    ['a daily chore missed yesterday shows only today', '2024-01-10', [choreSet('d')], ['d 2024-01-10']],
    ['a weekly chore missed on Tuesday shows it on Wednesday', '2024-01-10', [tuesdays], ['t 2024-01-09 late']],
    ['... and still on Monday', '2024-01-15', [tuesdays], ['t 2024-01-09 late']],
    ['... and gives way to the next Tuesday', '2024-01-16', [tuesdays], ['t 2024-01-16']],
    ['a done day is not carried forward', '2024-01-10', [tuesdays, done('t', '2024-01-09')], []],
    ['an excused day never yields a missed item', '2024-01-10', [tuesdays, skip('t', '2024-01-09')], []],
    ['an excused today shows nothing, not the day before', '2024-01-10', [monWedFri, skip('m', '2024-01-10')], []],
    ['one missed item at most: the latest undone day', '2024-01-11', [monWedFri], ['m 2024-01-10 late']],
    ['the latest undone day when a later one is done', '2024-01-11', [monWedFri, done('m', '2024-01-10')], ['m 2024-01-08 late']],
    ['the latest undone day when a later one is excused', '2024-01-11', [monWedFri, skip('m', '2024-01-10')], ['m 2024-01-08 late']],
    ['a due day never shows a missed one beside it', '2024-01-12', [monWedFri], ['m 2024-01-12']],
    ['a done day stays on its own day', '2024-01-12', [monWedFri, done('m', '2024-01-12')], ['m 2024-01-12 done']],
    ['a one-time chore 200 days old is still there, late', '2024-07-19', [choreSet('o', { every: 'one', start: '2024-01-01' })], ['o 2024-01-01 late']],
    ['a one-time chore nine years old is still there', '2033-01-01', [choreSet('o', { every: 'one', start: '2024-01-01' })], ['o 2024-01-01 late']],
    ['a one-time chore done is gone', '2024-07-19', [choreSet('o', { every: 'one', start: '2024-01-01' }), done('o', '2024-01-01')], []],
    ['a one-time chore in the future is not yet there', '2024-01-01', [choreSet('o', { every: 'one', start: '2024-03-01' })], []],
    ['a once-a-season chore stays 123 days within its window', '2025-03-18', [choreSet('s', { every: 'once', range: { from: '11-15', to: '04-30' }, start: '2024-11-15' })], ['s 2024-11-15 late']],
    ['... and not after 123 days', '2025-03-19', [choreSet('s', { every: 'once', range: { from: '11-15', to: '04-30' }, start: '2024-11-15' })], []],
    ['... nor outside its window', '2025-05-01', [choreSet('s', { every: 'once', range: { from: '11-15', to: '05-31' }, start: '2024-11-15' }), skip('s', '2025-05-01')], []],
    ['paused, removed and occasional chores stay off', '2024-01-10', [choreSet('p', { active: false }), choreSet('g', { gone: true }), choreSet('x', { every: 'occ' })], []],
  ])('%s', (_name, date, events, expected) => {
    expect(listOf(date, ...events)).toEqual(expected);
  });

  test('a look-back shorter than the period drops older missed days, but never those of one-time chores', () => {
    const state = farmWith(tuesdays, choreSet('o', { every: 'one', start: '2024-01-01' }));
    expect(choresForDay(state, '2024-01-15', { lookBack: 3 }).map((i) => i.key)).toEqual(['o|2024-01-01']);
  });

  test('a person sees the unassigned chores and their own', () => {
    const state = farmWith(choreSet('all'), choreSet('mine', { assign: ['kid'] }), choreSet('other', { assign: ['sis'] }));
    expect(choresForDay(state, '2024-01-10', { person: 'kid' }).map((i) => i.chore.cid).sort()).toEqual(['all', 'mine']);
    expect(choresForDay(state, '2024-01-10').map((i) => i.chore.cid).sort()).toEqual(['all', 'mine', 'other']);
  });
});

describe('the item', () => {
  test('carries its key, its timed moment and its completion', () => {
    const state = farmWith(choreSet('c', { time: '06:30' }), choreSet('u', { time: '6:30' }), done('c', '2024-01-10'));
    const [c, u] = choresForDay(state, '2024-01-10').sort((a, b) => a.key.localeCompare(b.key));
    expect(c).toMatchObject({ key: 'c|2024-01-10', at: '2024-01-10T06:30', late: false, by: null });
    expect(c!.done?.cid).toBe('c');
    expect(u).toMatchObject({ at: null, done: null });
  });

  test.each([
    ['an untimed chore takes the deadline', {}, {}, '15:00'],
    ['a later chore takes it', { time: '17:00' }, {}, '15:00'],
    ['an earlier chore keeps its time', { time: '09:00' }, {}, null],
    ['a day of per-part deadlines moves a morning chore later', { slot: 'am' }, { slots: { am: '09:00' } }, '09:00'],
    ['a per-part deadline equal to the time moves nothing', { slot: 'am' }, { slots: { am: '07:00' } }, null],
    ['a part that was not moved keeps its time', { slot: 'pm' }, { slots: { am: '09:00' } }, null],
  ])('done-by: %s', (_name, fields, record, by) => {
    const state = farmWith(choreSet('c', fields), doneBy('2024-01-10', { time: '15:00', ...record }));
    expect(choresForDay(state, '2024-01-10')[0]!.by).toBe(by);
  });

  test('a done-by record naming another child moves unassigned chores, not this child\'s own', () => {
    const state = farmWith(
      person('kid'), person('sis'), choreSet('all'), choreSet('mine', { assign: ['kid'] }),
      doneBy('2024-01-10', { time: '15:00', pids: ['sis'] }),
    );
    const by = Object.fromEntries(choresForDay(state, '2024-01-10', { person: 'kid' }).map((i) => [i.chore.cid, i.by]));
    expect(by).toEqual({ all: '15:00', mine: null });
  });
});

describe('the order', () => {
  test('open before done, late before on time, by time, then learned time, title and id', () => {
    const state = farmWith(
      choreSet('done-early', { time: '05:00' }), done('done-early', '2024-01-10'),
      choreSet('late', { every: 'weekly', weekdays: [2], time: '20:00' }),
      choreSet('noon', { time: '12:00' }),
      choreSet('dawn', { slot: 'am' }),
      choreSet('b-untimed', { title: 'Brush' }),
      choreSet('a-untimed', { title: 'Brush' }),
      choreSet('apple', { title: 'Apples' }),
      choreSet('learned', { title: 'Zebra' }),
      ...['2024-01-07', '2024-01-08', '2024-01-09'].map((d) => doneAt('learned', d, `${d}T09:30`)),
    );
    expect(choresForDay(state, '2024-01-10').map((i) => i.chore.cid)).toEqual([
      'late', 'dawn', 'learned', 'noon', 'apple', 'a-untimed', 'b-untimed', 'done-early',
    ]);
  });
});

describe('occasional chores and the last completion', () => {
  test('occasional chores by title, with that day\'s completion', () => {
    const state = farmWith(
      choreSet('w', { every: 'occ', title: 'Worm the goats' }), choreSet('c', { every: 'occ', title: 'Clean the coop' }),
      choreSet('p', { every: 'occ', title: 'Paused', active: false }), choreSet('d'), done('w', '2024-01-10'),
    );
    const items = occasionalChores(state, '2024-01-10', null);
    expect(items.map((i) => [i.chore.cid, i.done !== null, i.late, i.at])).toEqual([['c', false, false, null], ['w', true, false, null]]);
  });

  test('the last completion is the one with the latest time, whatever its due day', () => {
    const state = farmWith(
      choreSet('c'), doneAt('c', '2024-01-12', '2024-01-12T07:00'), doneAt('c', '2024-01-10', '2024-01-13T07:00'),
      doneAt('c', '2024-01-11', '2024-01-11T07:00'),
    );
    expect(lastDone(state, 'c')?.date).toBe('2024-01-10');
    expect(lastDone(state, 'nothing')).toBeNull();
  });
});
