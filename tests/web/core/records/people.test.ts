import { describe, expect, test } from 'vitest';
import { after, atMin, BEFORE, ev, farmDevices, stateOf } from './support/replay';

describe('people and youth records', () => {
  test('a role must be written exactly; a new person defaults to parent', () => {
    const state = stateOf(
      ev('person.set', { pid: 'a', name: 'Ann', role: 'Youth' }, 'pc', after(1)),
      ev('person.set', { pid: 'b', role: 'youth', club: 'Clovers' }, 'pc', after(2)),
      ev('person.set', { pid: 'b', role: 'Parent', name: 'Bo' }, 'pc', after(3)),
    );
    expect(state.people.get('a')).toMatchObject({ role: 'parent', color: '#9bc53d', active: true });
    expect(state.people.get('b')).toMatchObject({ role: 'youth', name: 'Bo', club: 'Clovers' });
  });

  test('projects need a youth; activities and notes merge', () => {
    const state = stateOf(
      ev('project.set', { prj: 'x', name: 'Goats' }, 'h1', after(1)),
      ev('project.set', { prj: 'y', pid: 'kid', uids: ['a', '', 'b'] }, 'h1', after(2)),
      ev('activity.set', { aid: 'a1', pid: 'kid', date: '2026-11-01', hours: -3 }, 'h1', after(3)),
      ev('activity.set', { aid: 'a2', pid: 'kid', hours: 2 }, 'h1', after(4)),
      ev('activity.set', { aid: 'a2', removed: true }, 'h1', after(5)),
      ev('notes.set', { pid: 'kid', year: 2026, story: 'S', extra: { s1: 'one', s2: 'two' } }, 'h1', after(6)),
      ev('notes.set', { pid: 'kid', year: 2026, story: null, goals: ['win'], extra: { s2: 'TWO' } }, 'h1', after(7)),
    );
    expect([...state.projects.keys()]).toEqual(['y']);
    expect(state.projects.get('y')).toMatchObject({ name: 'Project', uids: ['a', 'b'], active: true, created: after(2) });
    expect([...state.activities.values()]).toEqual([{ aid: 'a1', pid: 'kid', date: '2026-11-01', hours: 0, category: 'project', text: '', uid: null, level: '', code: '', group: '' }]);
    expect(state.notes.get('kid|2026')).toEqual({ pid: 'kid', year: 2026, goals: ['win'], story: 'S', learned: '', qa: '', extra: { s2: 'TWO' } });
  });
});

describe('care tasks and alert lead times', () => {
  test('voiding the second task.done brings the first back and keeps the snooze set in between', () => {
    const events = [
      ev('task.done', { key: 'k', date: '2026-11-01', note: 'first' }, 'pc', after(1)),
      ev('task.snooze', { key: 'k', until: '2026-11-05' }, 'pc', after(2)),
      ev('task.done', { key: 'k', date: '2026-11-03', due: '2026-11-02', note: 'second' }, 'pc', after(3), 'second'),
    ];
    const live = stateOf(...events);
    expect(live.done.get('k')).toEqual({ key: 'k', date: '2026-11-03', due: '2026-11-02', note: 'second', by: 'pc', at: after(3) });
    expect(live.snooze.has('k')).toBe(false);
    const voided = stateOf(...events, ev('rec.void', { id: 'second' }, 'pc', after(4)));
    expect(voided.done.get('k')).toMatchObject({ note: 'first', due: null });
    expect(voided.snooze.get('k')).toBe('2026-11-05');
  });

  test('a helper takes back only its own tick within 24 hours after the cut-off', () => {
    const state = stateOf(...farmDevices(),
      ev('task.done', { key: 'parent' }, 'pc', after(1)),
      ev('task.done', { key: 'own' }, 'h1', after(1)),
      ev('task.done', { key: 'stale' }, 'h1', atMin(BEFORE, -60)),
      ev('task.undo', { key: 'parent' }, 'h1', after(2)),
      ev('task.undo', { key: 'own' }, 'h1', after(2)),
      ev('task.undo', { key: 'stale' }, 'h1', after(24 * 60)));
    expect([...state.done.keys()]).toEqual(['stale', 'parent']);
  });

  test('lead times keep the first three; no list removes the entry; helpers may not set them', () => {
    const state = stateOf(...farmDevices(),
      ev('alert.set', { key: 'a', offsets: ['10d', '3d', '1d', '1h', '2h'] }, 'pc', after(1)),
      ev('alert.set', { key: 'b', offsets: ['1d'] }, 'pc', after(1)),
      ev('alert.set', { key: 'b', offsets: null }, 'pc', after(2)),
      ev('alert.set', { key: 'c', offsets: ['1d'] }, 'h1', after(2)));
    expect([...state.alertSet]).toEqual([['a', ['10d', '3d', '1d']]]);
  });
});
