import { describe, expect, test } from 'vitest';
import { activeKids, nextQuarterHour, undoneByPart } from '../../../web/chores/done-by/done-by-model';
import { ev } from '../core/support/events';
import { choreSet, done, farmWith, person } from './support';

const local = (wall: string) => new Date(wall).getTime();

describe('next quarter hour', () => {
  test.each([
    ['2026-06-19T14:50:00', '16:00'], ['2026-06-19T14:00:00', '15:00'], ['2026-06-19T14:00:59', '15:00'], ['2026-06-19T14:01:00', '15:15'],
    ['2026-06-19T22:44:00', '23:45'], ['2026-06-19T22:50:00', '23:45'], ['2026-06-19T23:30:00', '23:45'], ['2026-06-19T00:00:00', '01:00'],
  ])('%s gives %s', (wall, time) => expect(nextQuarterHour(local(wall))).toBe(time));
});

describe('the dialog counts', () => {
  test("today's undone items of everyone by part; missed days and done ones do not count", () => {
    const state = farmWith(
      choreSet('milk', { every: 'daily', slot: 'am', assign: ['kid'] }), choreSet('eggs', { every: 'daily', time: '07:30' }),
      choreSet('barn', { every: 'daily', time: '13:00' }), choreSet('shut', { every: 'daily', time: '19:00' }),
      choreSet('hoof', { every: 'weekly', weekdays: [1], start: '2026-06-01' }), done('eggs', '2026-06-19'),
    );
    expect(undoneByPart(state, '2026-06-19')).toEqual({ am: 1, mid: 1, pm: 1, any: 0 });
  });

  test('the kids are the active youths', () => {
    const state = farmWith(person('ann'), person('mom', 'parent'), person('bo'),
      ev('person.set', { pid: 'bo', name: 'bo', role: 'youth', active: false }, 'pc', '2024-02-01T00:00:00.000Z'));
    expect(activeKids(state).map((p) => p.pid)).toEqual(['ann']);
  });
});
