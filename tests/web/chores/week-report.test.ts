import { describe, expect, test } from 'vitest';
import { emptyTally, onTimePercent } from '../../../web/chores/report/marks';
import { weekReport } from '../../../web/chores/report/week-report';
import { ev } from '../core/support/events';
import { SET_AT, choreSet, done, doneAt, farmWith, person, skip } from './support';

const MON = '2024-01-08';
const rec = (kind: string, data: Record<string, unknown>) => ev(kind, data, 'pc', SET_AT);
const signs = (marks: { m: string }[]) => marks.map((x) => x.m || '-').join(' ');

describe('marks of a week', () => {
  test('checked off at 00:30 Wednesday for Tuesday is late; at 23:50 Tuesday on time; an excused day stays out of the %', () => {
    const state = farmWith(
      person('kid'), choreSet('c', { title: 'Water', assign: ['kid'] }),
      doneAt('c', '2024-01-08', '2024-01-08T23:50', 'kid'),
      doneAt('c', '2024-01-09', '2024-01-10T00:30', 'kid'),
      skip('c', '2024-01-10'),
      done('c', '2024-01-11', 'kid'),
    );
    const report = weekReport(state, MON, '2024-01-13');
    const kid = report.people[0]!;
    expect(signs(kid.rows[0]!.marks)).toBe('ok late exc ok miss todo todo');
    expect(kid.t).toEqual({ ok: 2, late: 1, miss: 1, exc: 1, todo: 2 });
    expect(kid.pct).toBe(50);
    expect(kid.rows[0]!.marks[1]).toEqual({ d: '2024-01-09', m: 'late', by: 'kid' });
    expect([report.from, report.to, report.done]).toEqual([MON, '2024-01-14', false]);
    expect(weekReport(state, MON, '2024-01-15').done).toBe(true);
  });

  test('23:50 on Tuesday is on time for Tuesday', () => {
    const state = farmWith(person('kid'), choreSet('c', { assign: ['kid'], every: 'weekly', weekdays: [2] }),
      doneAt('c', '2024-01-09', '2024-01-09T23:50', 'kid'));
    expect(weekReport(state, MON, '2024-01-13').people[0]!.rows[0]!.marks[1]!.m).toBe('ok');
  });

  test('a week whose only chore is due today says nothing due until it is done, then 100%', () => {
    const before = farmWith(person('kid'), choreSet('one', { every: 'one', start: '2024-01-10', assign: ['kid'] }));
    const open = weekReport(before, MON, '2024-01-10').people[0]!;
    expect([signs(open.rows[0]!.marks), open.pct]).toEqual(['- - todo - - - -', null]);
    const after = farmWith(...before.log, done('one', '2024-01-10', 'kid'));
    expect(weekReport(after, MON, '2024-01-10').people[0]!.pct).toBe(100);
  });

  test('two assignees both carry the chore with the same marks; youths first, then by name; people without rows left out', () => {
    const state = farmWith(
      person('zed'), person('amy'), person('mom', 'parent'), person('idle'),
      rec('person.set', { pid: 'gone', name: 'Gone', role: 'youth', active: false }),
      choreSet('c', { title: 'Feed', assign: ['zed', 'mom', 'gone'] }), choreSet('d', { title: 'Eggs', assign: ['amy'] }),
      done('c', '2024-01-08', 'zed'),
    );
    const report = weekReport(state, MON, '2024-01-09');
    expect(report.people.map((p) => p.pid)).toEqual(['amy', 'zed', 'mom']);
    const [zed, mom] = [report.people[1]!, report.people[2]!];
    expect(zed.rows).toEqual(mom.rows);
    expect(signs(zed.rows[0]!.marks)).toBe('ok todo todo todo todo todo todo');
  });

  test('anyone chores: their tally and who did them, most first, a check-off without a person under null', () => {
    const state = farmWith(
      person('kid'), person('sis'), choreSet('a', { title: 'Gate' }), choreSet('b', { title: 'Barn', every: 'weekly', weekdays: [1] }),
      done('a', '2024-01-08', 'kid'), done('a', '2024-01-09', 'kid'), done('a', '2024-01-10', null), done('b', '2024-01-08', 'sis'),
    );
    const report = weekReport(state, MON, '2024-01-11');
    expect(report.people).toEqual([]);
    expect(report.anyone.rows.map((r) => r.title)).toEqual(['Barn', 'Gate']);
    expect(report.anyone.by).toEqual([{ pid: 'kid', n: 2 }, { pid: 'sis', n: 1 }, { pid: null, n: 1 }]);
    expect(report.anyone.t).toEqual({ ok: 4, late: 0, miss: 0, exc: 0, todo: 4 });
  });

  test('a helper\'s count shows on their own card', () => {
    const state = farmWith(person('kid'), choreSet('own', { assign: ['kid'] }), choreSet('any'), done('any', '2024-01-08', 'kid'));
    expect(weekReport(state, MON, '2024-01-09').people[0]!.helped).toBe(1);
  });

  test('a paused chore leaves every week, past weeks too; removed and occasional chores never show', () => {
    const state = farmWith(person('kid'), choreSet('c', { assign: ['kid'] }), done('c', '2024-01-08', 'kid'),
      choreSet('occ', { every: 'occ', assign: ['kid'] }), choreSet('gone', { assign: ['kid'], gone: true }));
    expect(weekReport(state, MON, '2024-02-01').people[0]!.rows.map((r) => r.cid)).toEqual(['c']);
    const paused = farmWith(...state.log, rec('chore.set', { cid: 'c', active: false }));
    expect(weekReport(paused, MON, '2024-02-01').people).toEqual([]);
  });
});

describe('the farm\'s week', () => {
  test('eggs, broken eggs and milk of the seven days only', () => {
    const state = farmWith(
      rec('eggs', { uid: 'f', date: '2024-01-07', count: 100 }),
      rec('eggs', { uid: 'f', date: '2024-01-08', count: 6, broken: 1, slot: 'am' }),
      rec('eggs', { uid: 'f', date: '2024-01-14', count: 5, broken: 2 }),
      rec('eggs', { uid: 'f', date: '2024-01-15', count: 100 }),
      rec('milk', { uid: 'g', date: '2024-01-09', lb: 5.04 }), rec('milk', { uid: 'g', date: '2024-01-12', lb: 2.5 }),
    );
    expect(weekReport(state, MON, '2024-01-20')).toMatchObject({ eggs: 11, broken: 3, milkLb: 7.5 });
  });

  test('13 problems in the week: all counted, the first 12 listed by date', () => {
    const problems = Array.from({ length: 13 }, (_, i) => rec('problem.report', {
      id: `p${i}`, photo: 'pic', kind: 'fence', note: `n${i}`, date: i === 0 ? '2024-01-14' : `2024-01-${String(8 + (i % 6)).padStart(2, '0')}`,
    }));
    const state = farmWith(
      rec('problem.report', { id: 'old', photo: 'pic', date: '2024-01-07' }), ...problems,
      rec('problem.fix', { id: 'p3', by: null, note: '', photo: null }),
    );
    const { problems: week } = weekReport(state, MON, '2024-01-20');
    expect([week.n, week.fixed, week.open, week.list.length]).toEqual([13, 1, 12, 12]);
    expect(week.list.map((p) => p.date)).toEqual([...week.list.map((p) => p.date)].sort());
    expect(week.list.some((p) => p.note === 'n0')).toBe(false);
    expect(week.list.find((p) => p.note === 'n3')).toEqual({ date: '2024-01-11', kind: 'fence', note: 'n3', fixed: true });
  });
});

test.each([
  [emptyTally(), null],
  [{ ok: 0, late: 0, miss: 0, exc: 3, todo: 2 }, null],
  [{ ok: 2, late: 1, miss: 0, exc: 5, todo: 9 }, 67],
  [{ ok: 1, late: 0, miss: 2, exc: 0, todo: 0 }, 33],
  [{ ok: 4, late: 0, miss: 0, exc: 0, todo: 0 }, 100],
])('on time %o = %s', (tally, pct) => expect(onTimePercent(tally)).toBe(pct));
