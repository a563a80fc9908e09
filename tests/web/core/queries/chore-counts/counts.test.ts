import { afterEach, describe, expect, test } from 'vitest';
import {
  choreDoneEvent, choreFeed, countsEggs, countsMilk, eggsOnDay, guessAmPm, lastMilkUnit, milkFromLb, milkOnDay, milkText,
  milkToLb, CHECK_WORDS, FEED_WORDS,
} from '../../../../../web/core/queries/chore-counts';
import { createAppClock, useAppClock } from '../../../../../web/core/clock';
import { ev } from '../../support/events';
import { choreSet, farm, farmWith, oneChore, only } from '../../../chores/support';

const at = '2024-01-10T12:00:00.000Z';
const rec = (kind: string, data: Record<string, unknown>) => ev(kind, data, 'pc', at);

describe('which chores count', () => {
  test.each([
    ['Collect eggs', '', true, false],
    ['Eggs: gather and wash', '', true, false],
    ['Egg cartons', '', false, false],
    ['Check eggs in the incubator', '', true, false],
    ['Check eggs in the incubator', 'off', false, false],
    ['Pick up eggs. Then sweep', '', true, false],
    ['Check the fence. Eggs too', '', false, false],
    ['Milking, morning', '', false, true],
    ['Evening milking', '', false, true],
    ['Twice a day milking', '', false, true],
    ['Milk room clean-up', '', false, false],
    ['Wash milking equipment', '', false, false],
    ['Bottle-feed milk replacer', '', false, false],
    ['Milk the goats', '', false, true],
    ['Milk and collect eggs', '', true, false],
    ['Sweep the barn', 'milk', false, true],
    ['Morning milking', 'eggs', true, false],
    ['Milk the goats', 'off', false, false],
  ])('%s (count %s): eggs %s, milk %s', (title, count, eggs, milk) => {
    const { chore } = oneChore({ title, count });
    expect([countsEggs(chore), countsMilk(chore)]).toEqual([eggs, milk]);
  });

  test.each([
    ['Feed the pigs', true, false], ['Put out pellets', true, false], ['Throw two bales', true, false],
    ['Top up the water', false, true], ['Look at the hay', true, true], ['Sweep', false, false], ['Refeed', false, false],
  ])('%s: feed words %s, check words %s', (title, feed, check) => {
    expect([FEED_WORDS.test(title), CHECK_WORDS.test(title)]).toEqual([feed, check]);
  });
});

describe('milk amounts', () => {
  test('units convert through pounds; an unknown unit counts as 1', () => {
    expect(milkToLb(2, 'gal')).toBeCloseTo(17.2, 10);
    expect(milkFromLb(17.2, 'qt')).toBeCloseTo(8, 10);
    expect(milkToLb(3, 'bucket')).toBe(3);
  });

  test.each([
    ['the last record\'s unit', [rec('milk', { uid: 'g', date: '2024-01-09', lb: 8.6, amount: 1, unit: 'qt' }), rec('milk', { uid: 'g', date: '2024-01-10', lb: 8.6, amount: 1, unit: 'gal' })], 'gal', '6.5 gal'],
    ['lb on an imperial farm without records', [], 'lb', '55.9 lb'],
    ['L on a metric farm without records', [farm({ units: 'metric' })], 'L', '24.6 L'],
  ])('%s', (_name, events, unit, text) => {
    const state = farmWith(...events);
    expect(lastMilkUnit(state)).toBe(unit);
    expect(milkText(state, 55.9)).toBe(text);
  });
});

test('day totals of eggs and milk, by part of the day, with a day\'s records apart in the log', () => {
  const state = farmWith(
    rec('eggs', { uid: 'f', date: '2024-01-10', count: 6, broken: 1, slot: 'am' }),
    rec('eggs', { uid: 'f', date: '2024-01-10', count: 4, broken: 0, slot: 'pm' }),
    rec('eggs', { uid: 'f', date: '2024-01-09', count: 9 }),
    rec('eggs', { uid: 'f', date: '2024-01-10', count: 2, broken: 2 }),
    rec('milk', { uid: 'g', date: '2024-01-10', lb: 5, slot: 'am' }),
    rec('milk', { uid: 'g', date: '2024-01-08', lb: 3 }),
    rec('milk', { uid: 'g', date: '2024-01-10', lb: 2.5 }),
  );
  expect(eggsOnDay(state, '2024-01-10')).toEqual({ total: 12, am: 6, pm: 4, other: 2, broken: 3 });
  expect(milkOnDay(state, '2024-01-10')).toEqual({ lb: 7.5, am: 5, pm: 0, other: 2.5 });
  expect(eggsOnDay(state, '2024-01-11').total).toBe(0);
  expect([eggsOnDay(state, '2024-01-09').total, milkOnDay(state, '2024-01-08').lb]).toEqual([9, 3]);
});

test.each([
  ['Morning chores', null, '2024-01-10T20:00', 'am'],
  ['Close up at dusk', '06:00', '2024-01-10T06:00', 'pm'],
  ['Collect eggs', '11:59', '2024-01-10T20:00', 'am'],
  ['Collect eggs', '12:00', '2024-01-10T06:00', 'pm'],
  ['Collect eggs', null, '2024-01-10T11:30', 'am'],
  ['Collect eggs', null, '2024-01-10T12:30', 'pm'],
  ['Teamwork', null, '2024-01-10T20:00', 'pm'],
])('%s at %s, %s local: %s', (title, time, wall, part) => {
  expect(guessAmPm(oneChore({ title }).chore, new Date(wall).getTime(), time)).toBe(part);
});

describe('the feed of a chore', () => {
  const base = [
    rec('unit.add', { uid: 'pen', kind: 'group', species: 'swine', count: 12, status: 'active' }),
    rec('unit.add', { uid: 'sow', kind: 'animal', species: 'swine', status: 'active' }),
    rec('feed.set', { fid: 'grower', name: 'Grower' }),
    rec('feed.set', { fid: 'old', name: 'Old mix', active: false }),
    rec('ration.set', { rid: 'r1', fid: 'grower', uids: ['pen', 'sow'], perHead: 0.25 }),
  ];

  test.each([
    ['a feeding title and one ration', { title: 'Feed the pigs', uid: 'pen' }, [], { fid: 'grower', uid: 'pen', perDay: 3 }],
    ['one animal is one head', { title: 'Feed the sow', uid: 'sow' }, [], { fid: 'grower', uid: 'sow', perDay: 0.25 }],
    ['two rations of two feeds: none', { title: 'Feed the pigs', uid: 'pen' }, [rec('feed.set', { fid: 'hay', name: 'Hay' }), rec('ration.set', { rid: 'r2', fid: 'hay', uids: ['pen'], perHead: 1 })], null],
    ['a ration of an inactive feed does not count', { title: 'Feed the pigs', uid: 'pen' }, [rec('ration.set', { rid: 'r2', fid: 'old', uids: ['pen'], perHead: 1 })], { fid: 'grower', uid: 'pen', perDay: 3 }],
    ['no feeding words', { title: 'Water the pigs', uid: 'pen' }, [], null],
    ['no animal', { title: 'Feed the pigs' }, [], null],
    ['never asked', { title: 'Feed the pigs', uid: 'pen', fid: null }, [], null],
    ['a named feed, whatever the title', { title: 'Sweep', uid: 'pen', fid: 'grower' }, [], { fid: 'grower', uid: 'pen', perDay: 3 }],
    ['a named feed without a ration', { title: 'Sweep', fid: 'grower' }, [], { fid: 'grower', uid: null, perDay: null }],
    ['a named feed made inactive', { title: 'Feed the pigs', uid: 'pen', fid: 'old' }, [], null],
  ])('%s', (_name, fields, extra, expected) => {
    const state = farmWith(...base, ...extra, choreSet('c', fields));
    expect(choreFeed(state, state.chores.get('c')!)).toEqual(expected);
  });
});

describe('the completion record', () => {
  afterEach(() => useAppClock(createAppClock({ deviceNow: () => Date.now(), monotonicNow: () => performance.now(), storage: null })));

  test('takes its time from the app clock, not the device clock', () => {
    const appTime = Date.parse('2030-05-05T05:05:05.000Z');
    useAppClock({ now: () => appTime, setServerTime: () => {}, onClockJump: () => {} });
    const { chore } = oneChore({ photo: 'optional' });
    expect(choreDoneEvent(chore, '2030-05-04', 'kid', null)).toEqual({
      kind: 'chore.done', data: { cid: 'c', date: '2030-05-04', at: '2030-05-05T05:05:05.000Z', by: 'kid', photo: null, note: '' },
    });
  });

  test('refuses a required photo that is missing', () => {
    const { chore } = oneChore({ photo: 'required' });
    expect(() => choreDoneEvent(chore, '2024-01-10', null, null)).toThrow('This chore needs a photo to check it off');
    expect(choreDoneEvent(chore, '2024-01-10', null, 'p1', 'Shiny').data).toMatchObject({ photo: 'p1', note: 'Shiny' });
  });

  test('replays into the day\'s completion', () => {
    const state = farmWith(choreSet('c'));
    const record = choreDoneEvent(only(state), '2024-01-10', null, null);
    const after = farmWith(choreSet('c'), ev(record.kind, record.data, 'pc', at));
    expect(after.choreDone.get('c|2024-01-10')?.at).toBe(record.data.at);
  });
});
