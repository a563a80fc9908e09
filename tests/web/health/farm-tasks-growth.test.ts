// The farm's reminder list kept across saves: an append works out again only the animals it names
// (or everything, for a kind that reaches further), and the list always equals the one a full
// replay of the same records gives.
import fc from 'fast-check';
import { describe, expect, test } from 'vitest';
import { applyNewEvents, rebuildState } from '../../../web/core/log/rebuild-state';
import type { LogEvent } from '../../../web/core/log/event';
import type { AppState } from '../../../web/core/state/app-state';
import { addDays } from '../../../web/core/dates';
import { farmTasks, lateOrDueCount, taskState, type CareTask } from '../../../web/health/care';
import { add, rec } from './care-farms';

const DATE = '2026-06-01';
/** A day of the coming week, whose list the alert plan asks for. */
const LATER_DATE = addDays(DATE, 3);

/** A bred doe, a buck, a kid and a flock, with reminders late, due and coming on DATE. */
function herd(): LogEvent[] {
  return [
    add('doe', { species: 'goat', sex: 'F', birth: '2022-03-01' }, '2022-03-01'),
    add('buck', { species: 'goat', sex: 'M', birth: '2023-04-01' }, '2023-04-01'),
    add('kid', { species: 'goat', sex: 'F', birth: '2026-05-01' }, '2026-05-01'),
    add('flock', { species: 'poultry', kind: 'group', count: 20, birth: '2026-05-10' }, '2026-05-10'),
    rec('dated', { uid: 'doe', date: '2026-04-15', type: 'trim', d: {} }, '2026-04-15'),
    rec('breed', { bid: 'b0', dam: 'doe', sire: 'buck', date: '2026-01-05' }, '2026-01-05'),
  ];
}

const byUnit = (tasks: readonly CareTask[], uid: string) => tasks.filter((t) => t.uid === uid);

/** Appends the events as one save and checks the kept list (with and without later tasks) against a full replay. */
function saveAndCompare(state: AppState, events: LogEvent[]): AppState {
  const next = applyNewEvents(state, events);
  const fresh = rebuildState(next.log);
  expect(farmTasks(next, DATE)).toEqual(farmTasks(fresh, DATE));
  expect(farmTasks(next, DATE, { includeLater: true })).toEqual(farmTasks(fresh, DATE, { includeLater: true }));
  expect(farmTasks(next, LATER_DATE)).toEqual(farmTasks(fresh, LATER_DATE));
  const lateOrDue = farmTasks(fresh, DATE).filter((t) => ['late', 'due'].includes(taskState(t, DATE)));
  expect(lateOrDueCount(next, DATE)).toBe(lateOrDue.length);
  return next;
}

describe('the farm reminder list across saves', () => {
  test('a weight of one animal works out only that animal again; the others keep their very tasks', () => {
    const state = rebuildState(herd());
    const before = farmTasks(state, DATE);
    expect(byUnit(before, 'doe').length).toBeGreaterThan(0);
    saveAndCompare(state, [rec('weight', { uid: 'kid', date: DATE, kg: 9 }, DATE)]);
    const after = farmTasks(state, DATE);
    expect(after).not.toBe(before);
    // The doe's task objects are the ones kept from before the save.
    expect(byUnit(after, 'doe').length).toBe(byUnit(before, 'doe').length);
    byUnit(after, 'doe').forEach((task, i) => expect(task).toBe(byUnit(before, 'doe')[i]));
  });

  test('a problem reported about the kid works out only the kid again; the others keep their very tasks', () => {
    const state = rebuildState(herd());
    const before = farmTasks(state, DATE);
    saveAndCompare(state, [rec('problem.report', { id: 'pr1', photo: 'ph1', kind: 'hurt', urgency: 'now', uid: 'kid', note: 'Limping' }, DATE)]);
    expect(state.units.get('kid')?.health).toHaveLength(1);
    const after = farmTasks(state, DATE);
    expect(after).not.toBe(before);
    for (const uid of ['doe', 'buck', 'flock']) {
      expect(byUnit(after, uid).length).toBe(byUnit(before, uid).length);
      byUnit(after, uid).forEach((task, i) => expect(task).toBe(byUnit(before, uid)[i]));
    }
  });

  test("the coming week's lists asked after today's, as the alert plan does, keep today's list and its count", () => {
    const state = rebuildState(herd());
    const today = farmTasks(state, DATE);
    const count = lateOrDueCount(state, DATE);
    expect(count).toBeGreaterThan(0);
    for (let i = 1; i < 7; i += 1) farmTasks(state, addDays(DATE, i));
    farmTasks(state, DATE, { includeLater: true });
    expect(farmTasks(state, DATE)).toBe(today);
    expect(lateOrDueCount(state, DATE)).toBe(count);
  });

  test('a check-off, a money entry, a device\'s settings, last month\'s snapshot, the farm\'s pictures, a ration and a problem about no animal keep every animal\'s tasks', () => {
    const state = rebuildState(herd());
    const before = farmTasks(state, DATE);
    saveAndCompare(state, [
      rec('chore.done', { cid: 'c1', date: DATE, by: 'p1', slot: 'am', note: '' }, DATE),
      rec('money.set', { mid: 'm1', date: DATE, kind: 'expense', category: 'feed', amount: 12.5, note: '' }, DATE),
      rec('device.set', { dev: 'pc1', name: 'Office', kind: 'pc', parent: true }, DATE),
      rec('snapshot', { month: '2026-05', data: { month: '2026-05', made: DATE, eggs: { total: 9 } } }, DATE),
      rec('pic.add', { id: 'pic1', photo: 'ph1', date: DATE, uids: ['doe'], tags: ['kids'], note: 'In the sun' }, DATE),
      rec('pic.remove', { id: 'pic1' }, DATE),
      rec('ration.set', { rid: 'r1', fid: 'f1', uids: ['doe', 'kid'], perHead: 2, active: true }, DATE),
      rec('problem.report', { id: 'pr1', photo: 'ph2', kind: 'fence', urgency: 'now', where: 'North paddock', note: 'Gate down' }, DATE),
      rec('problem.ack', { id: 'pr1', by: 'p1' }, DATE),
      rec('problem.note', { id: 'pr1', note: 'Wire ordered', by: 'p1' }, DATE),
      rec('problem.fix', { id: 'pr1', by: 'p1', note: 'Fixed' }, DATE),
    ]);
    expect(state.problems.get('pr1')?.fixed).not.toBeNull();
    const after = farmTasks(state, DATE);
    expect(after).toHaveLength(before.length);
    after.forEach((task, i) => expect(task).toBe(before[i]));
    // Nothing a reminder reads: the list itself is kept, and so is the badge's count.
    expect(after).toBe(before);
  });

  test.each<[string, LogEvent[]]>([
    ['a done mark of the kid\'s task', [rec('task.done', { key: 'gt_disbud|kid', date: DATE }, DATE)]],
    ['a done mark of the flock\'s weekly task', [rec('task.done', { key: 'py_brooder_temp|flock#2', date: DATE }, DATE)]],
    ['a done mark whose key names no animal', [rec('task.done', { key: 'overdue|b0', date: DATE }, DATE)]],
    ['a snooze of the doe\'s hoof trim', [rec('task.snooze', { key: 'gt_hoof|doe|2026-04-15', until: '2026-07-01' }, DATE)]],
    ['a trim of the doe', [rec('dated', { uid: 'doe', date: DATE, type: 'trim', d: {} }, DATE)]],
    ['a later breeding of the doe', [rec('breed', { bid: 'b1', dam: 'doe', sire: 'buck', date: '2026-03-01' }, DATE)]],
    ['a birth to the doe', [rec('birth', { birthId: 'bb', dam: 'doe', date: '2026-05-30', alive: 2, kids: [] }, DATE)]],
    ['the kid sold', [rec('unit.status', { uid: 'kid', status: 'sold', date: DATE, reason: '', note: '' }, DATE)]],
    ['a new animal', [add('lamb', { species: 'sheep', sex: 'F', birth: '2026-05-20' }, DATE)]],
    ['a deworming of the buck', [rec('treat', { tid: 't1', uids: ['buck'], date: '2026-05-20', product: 'Ivermectin', reason: 'worms' }, DATE)]],
    ['the farm\'s own trim interval for goats', [rec('farm.set', { trimDays: { goat: 20 } }, DATE)]],
  ])('%s: the kept list equals a full replay\'s', (_name, save) => {
    const state = rebuildState(herd());
    const before = farmTasks(state, DATE);
    farmTasks(state, DATE, { includeLater: true });
    saveAndCompare(state, save);
    // Every case changes the list: a rule that missed the kind would fail the comparison above.
    expect(farmTasks(rebuildState(state.log), DATE, { includeLater: true })).not.toEqual(
      farmTasks(rebuildState(herd()), DATE, { includeLater: true }),
    );
    expect(before.length).toBeGreaterThan(0);
  });

  test('saves one after another, with a void among them, stay equal to a full replay', () => {
    let state = rebuildState(herd());
    farmTasks(state, DATE);
    farmTasks(state, LATER_DATE);
    lateOrDueCount(state, DATE);
    const weight = rec('weight', { uid: 'doe', date: DATE, kg: 60 }, DATE);
    const saves: LogEvent[][] = [
      [weight],
      [rec('task.done', { key: 'gt_disbud|kid', date: DATE }, DATE)],
      [rec('task.undo', { key: 'gt_disbud|kid' }, DATE)],
      [rec('rec.void', { id: weight.id }, DATE)],
      // A deworming, then a fixed version of it with another date: the first is taken in, the second changes what was taken in.
      [rec('treat', { tid: 't1', uids: ['buck', 'doe'], date: '2026-05-20', product: 'Ivermectin', reason: 'worms' }, DATE)],
      [rec('treat', { tid: 't1', uids: ['buck', 'doe'], date: '2026-02-10', product: 'Ivermectin', reason: 'worms' }, DATE)],
      [rec('treat', { tid: 't2', uids: ['doe'], date: '2026-05-25', product: 'Penicillin', reason: 'foot rot' }, DATE)],
      [rec('breed', { bid: 'b2', dam: 'doe', date: '2026-02-01' }, DATE), rec('eggs', { uid: 'flock', date: DATE, count: 3, broken: 0, slot: 'am' }, DATE)],
    ];
    for (const save of saves) state = saveAndCompare(state, save);
  });

  // An animal's edit names only that animal, but a parent, a group or a kind can tie it to others:
  // the kept list must still be the one a full replay gives.
  /** The herd with a second doe, the bred doe's kid of this spring and a goat herd group. */
  const family = (): LogEvent[] => [
    ...herd(),
    add('doe2', { species: 'goat', sex: 'F', birth: '2021-02-01' }, '2021-02-01'),
    rec('birth', { birthId: 'bk', bid: 'b0', dam: 'doe', sire: 'buck', date: '2026-05-28', alive: 1, kids: [] }, '2026-05-28'),
    add('twin', { species: 'goat', sex: 'M', birth: '2026-05-28', dam: 'doe', sire: 'buck', birthId: 'bk' }, '2026-05-28'),
    add('goats', { species: 'goat', kind: 'group', count: 6, birth: '2025-04-01' }, '2025-04-01'),
  ];
  const edit = (uid: string, fields: Record<string, unknown>) => rec('unit.edit', { uid, fields }, DATE);

  test.each<[string, LogEvent[]]>([
    ["the kid's dam and sire changed", [edit('twin', { dam: 'doe2', sire: null })]],
    ["the kid's dam taken off", [edit('twin', { dam: null })]],
    ['the doe named as the buck\'s dam', [edit('buck', { dam: 'doe', sire: null })]],
    ["the kid's species asked to change", [edit('twin', { species: 'sheep' })]],
    ['the group made a flock of another kind', [edit('goats', { species: 'poultry', subtype: 'chicken', count: 30 })]],
    ['the kid made a doe', [edit('twin', { sex: 'F' })]],
    ['the buck made a doe', [edit('buck', { sex: 'F', purpose: 'breeding' })]],
    ["the bred doe's gestation", [edit('doe', { gestation: 140, rebreedDays: 60 })]],
    ["the kid's birth date", [edit('twin', { birth: '2026-01-02' })]],
    ['the group\'s head count and birth', [edit('goats', { count: 1, birth: '2026-05-15' })]],
    ['edits of several animals in one save', [edit('doe', { sex: 'M' }), edit('twin', { dam: 'doe2' }), edit('goats', { trimDays: 30 })]],
  ])('%s: the kept list equals a full replay\'s', (_name, save) => {
    const state = rebuildState(family());
    farmTasks(state, DATE);
    farmTasks(state, DATE, { includeLater: true });
    saveAndCompare(state, save);
  });

  test('any run of edits of any of the animals, one save at a time, stays equal to a full replay', () => {
    const uids = ['doe', 'doe2', 'buck', 'kid', 'twin', 'flock', 'goats', 'gone'];
    const fields = fc.record({
      dam: fc.constantFrom(...uids, null), sire: fc.constantFrom(...uids, null),
      sex: fc.constantFrom('F', 'M', 'X'), species: fc.constantFrom('goat', 'sheep', 'poultry'),
      birth: fc.constantFrom('2026-05-01', '2024-02-10', '2026-05-31', null),
      purpose: fc.constantFrom('', 'breeding', 'meat'), gestation: fc.constantFrom(null, 145, 300),
      rebreedDays: fc.constantFrom(null, 30), trimDays: fc.constantFrom(null, 10, 90), count: fc.constantFrom(0, 3, 40),
    }, { requiredKeys: [] });
    const saves = fc.array(fc.array(fc.tuple(fc.constantFrom(...uids), fields), { minLength: 1, maxLength: 3 }), { minLength: 1, maxLength: 6 });
    fc.assert(fc.property(saves, (run) => {
      let state = rebuildState(family());
      farmTasks(state, DATE);
      farmTasks(state, DATE, { includeLater: true });
      for (const save of run) state = saveAndCompare(state, save.map(([uid, f]) => edit(uid, f)));
    }), { numRuns: 60 });
  });
});
