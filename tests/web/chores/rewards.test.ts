import { describe, expect, test } from 'vitest';
import { addDays } from '../../../web/core/dates';
import { choreStreak } from '../../../web/chores/cheers/streak';
import { surpriseChore } from '../../../web/chores/cheers/surprise';
import { praise } from '../../../web/chores/cheers/praise';
import { choreSet, done, farm, farmWith, person, skip } from './support';

// Friday 19 June 2026; the chore is due every day but Saturday.
const FRIDAY = '2026-06-19';
const feed = choreSet('feed', { every: 'weekly', weekdays: [0, 1, 2, 3, 4, 5], assign: ['kid'], start: '2026-06-01' });
const daysBack = (n: number) => addDays(FRIDAY, -n);

describe('streak', () => {
  test('an empty Saturday and an excused Tuesday neither count nor break it', () => {
    // Done Thu 11 .. Fri 19 but Tuesday 16 (excused); Wed 10 not done.
    const checks = [0, 1, 2, 4, 5, 7, 8].map((n) => done('feed', daysBack(n), 'kid'));
    const state = farmWith(person('kid'), feed, ...checks, skip('feed', daysBack(3)));
    expect(choreStreak(state, 'kid', FRIDAY)).toBe(7);
    expect(choreStreak(state, 'kid', FRIDAY, 3)).toBe(3);
  });

  test('an undone chore today gives 0, and unassigned chores do not count', () => {
    const yesterday = [1, 2].map((n) => done('feed', daysBack(n), 'kid'));
    expect(choreStreak(farmWith(person('kid'), feed, ...yesterday), 'kid', FRIDAY)).toBe(0);
    const open = choreSet('feed', { every: 'daily', start: '2026-06-01' });
    expect(choreStreak(farmWith(person('kid'), open, done('feed', FRIDAY, 'kid')), 'kid', FRIDAY)).toBe(0);
  });
});

describe('surprise chore', () => {
  const events = [person('kid'), person('mom', 'parent'),
    choreSet('b-water', { every: 'daily', assign: ['kid', 'mom'] }), choreSet('a-eggs', { every: 'daily', assign: ['kid', 'mom'] })];

  test('one of the two chores, the same on two devices whose logs came in another order', () => {
    const one = surpriseChore(farmWith(...events), 'kid', FRIDAY);
    const other = surpriseChore(farmWith(...[...events].reverse()), 'kid', FRIDAY);
    expect(['a-eggs', 'b-water']).toContain(one);
    expect(other).toBe(one);
    const week = [0, 1, 2, 3, 4, 5, 6, 7, 8, 9].map((n) => surpriseChore(farmWith(...events), 'kid', daysBack(n)));
    expect(new Set(week)).toEqual(new Set(['a-eggs', 'b-water']));
  });

  test.each([
    ['surprise turned off', [farm({ surprise: false })], 'kid'],
    ['not a youth', [], 'mom'],
    ['a single chore', [choreSet('a-eggs', { every: 'daily', assign: ['kid'], active: false })], 'kid'],
  ])('none when %s', (_name, more, pid) => {
    expect(surpriseChore(farmWith(...events, ...more), pid, FRIDAY)).toBeNull();
  });
});

describe('praise', () => {
  test.each([
    [null, 0, 'Nice work!'], ['Ann', 996, 'Nice work, Ann!'], ['Ann', 997, 'Way to go, Ann!'], [null, 1993, 'Way to go!'],
    ['Bo', 997 * 9, 'Barn boss, Bo!'], ['Bo', 997 * 10, 'Nice work, Bo!'], ['Bo', -1, 'Way to go, Bo!'],
  ])('%s at %i ms', (name, ms, text) => expect(praise(name, ms)).toBe(text));
});
