import { describe, expect, test } from 'vitest';
import {
  anchorWord, beeSeason, careSchedule, farmTasks, groupTasks, miteThreshold, seasonAnchorDate, taskState,
  type CareTask,
} from '../../../web/health/care';
import { speciesPack } from '../../../web/animals/species';
import { applyEvent } from '../../../web/core/log/apply-event';
import { milestoneItem } from '../../../web/health/care/milestone-item';
import { add, done, farm, rec, trim } from './care-farms';

const unitOf = (state: ReturnType<typeof farm>, uid: string) => state.units.get(uid)!;
const tasksOf = (state: ReturnType<typeof farm>, uid: string, date: string) => careSchedule(state, unitOf(state, uid), date);
const byMid = (tasks: readonly CareTask[], mid: string) => tasks.filter((t) => t.mid === mid);

describe('milestones', () => {
  test('a goat added a year after her birth gets none of the kid milestones', () => {
    const state = farm(add('g1', { species: 'goat', sex: 'F', birth: '2025-03-01' }, '2026-03-01'));
    const offspring = speciesPack('goat')!.milestones.filter((m) => m.applies_to === 'offspring').map((m) => m.id);
    expect(tasksOf(state, 'g1', '2026-03-01').filter((t) => offspring.includes(t.mid))).toEqual([]);
    // Born the day she came, she gets them.
    const kid = farm(add('k1', { species: 'goat', sex: 'F', birth: '2026-03-01' }, '2026-03-01'));
    expect(byMid(tasksOf(kid, 'k1', '2026-03-01'), 'gt_disbud')).toHaveLength(1);
  });

  test.each([
    // Born on the farm in 2016: nine kid reminders that were never marked done.
    ['a doe of ten carries none of her kid reminders', 'goat', { sex: 'F' }, '2026-06-01', []],
    // The goat's young reminders run to day 185 (the monthly weights): kept up to day 370.
    ['a yearling doe at day 370 still has them', 'goat', { sex: 'F' }, '2017-03-07', ['gt_cdt_kid_1', 'gt_disbud', 'gt_weights']],
    ['at day 371 they lapse', 'goat', { sex: 'F' }, '2017-03-08', []],
    // A heifer's own breeding-age reminder (late on day 480) lapses at twice that age.
    ['a cow of ten no longer shows the heifer reminder', 'cattle', { sex: 'F' }, '2026-06-01', []],
    ['a heifer at day 900 still shows it', 'cattle', { sex: 'F' }, '2018-08-19', ['ctl_heifer_breed']],
  ])('%s', (_name, species, fields, date, still) => {
    const state = farm(add('a1', { species, birth: '2016-03-02', ...fields }, '2016-03-02'));
    const young = speciesPack(species)!.milestones
      .filter((m) => m.applies_to === 'offspring' || (m.applies_to === 'self' && m.anchor === 'birth_date'))
      .map((m) => m.id);
    const shown = tasksOf(state, 'a1', date).map((t) => t.mid).filter((mid) => young.includes(mid));
    for (const mid of still) expect(shown).toContain(mid);
    if (still.length === 0) expect(shown).toEqual([]);
  });

  test('a reminder of the grown animal\'s own care is kept however old she is', () => {
    const state = farm(add('a1', { species: 'goat', sex: 'F', birth: '2016-03-02' }, '2016-03-02'));
    expect(tasksOf(state, 'a1', '2026-06-01').map((t) => t.mid)).toContain('gt_hoof');
  });

  test('a weekly task missed three weeks shows the latest; each done mark brings back the one before, then the next', () => {
    // py_brooder_temp: day 7, 14, 21, 28, 35 after hatch.
    const events = [add('f1', { species: 'poultry', kind: 'group', count: 20, birth: '2026-05-01' }, '2026-05-01')];
    const date = '2026-05-30';
    const shown = (): [string, string | null] => {
      const [task] = byMid(tasksOf(farm(...events), 'f1', date), 'py_brooder_temp');
      return [task!.key, task!.due];
    };
    expect(shown()).toEqual(['py_brooder_temp|f1#3', '2026-05-29']);
    events.push(done('py_brooder_temp|f1#3', date));
    expect(shown()).toEqual(['py_brooder_temp|f1#2', '2026-05-22']);
    events.push(done('py_brooder_temp|f1#2', date), done('py_brooder_temp|f1#1', date));
    expect(shown()).toEqual(['py_brooder_temp|f1#0', '2026-05-08']);
    events.push(done('py_brooder_temp|f1#0', date));
    expect(shown()).toEqual(['py_brooder_temp|f1#4', '2026-06-05']);
    events.push(done('py_brooder_temp|f1#4', date));
    expect(byMid(tasksOf(farm(...events), 'f1', date), 'py_brooder_temp')).toEqual([]);
  });

  test('a repeat of 0 days counts as no repeat', () => {
    const pack = speciesPack('goat')!;
    const milestone = { ...pack.milestones.find((m) => m.id === 'gt_weights')!, repeat_days: 0 };
    const item = milestoneItem(farm(), {
      milestone, pack, uid: 'g', anchor: '2026-01-01', word: 'Born', key: 'k', group: 'g', offset: 30,
    }, '2026-06-01');
    expect([item?.key, item?.due]).toEqual(['k', '2026-01-31']);
  });

  test('an undated hoof trim shows on the animal only; a done mark starts the cycle', () => {
    const events = [add('g1', { species: 'goat', sex: 'F' })];
    const hoof = (date: string) => byMid(tasksOf(farm(...events), 'g1', date), 'gt_hoof');
    expect(hoof('2026-06-01')).toMatchObject([{ key: 'gt_hoof|g1|base', due: null, why: 'No date yet - Mark it done once to start the schedule (goat pack v0.2)' }]);
    expect(farmTasks(farm(...events), '2026-06-01', { includeLater: true }).map((t) => t.mid)).not.toContain('gt_hoof');
    expect(farmTasks(farm(...events), '2026-06-01', { uid: 'g1' }).map((t) => t.key)).toContain('gt_hoof|g1|base');
    events.push(done('gt_hoof|g1|base', '2026-06-01'));
    expect(hoof('2026-06-01')).toMatchObject([{ key: 'gt_hoof|g1|2026-06-01', due: '2026-07-27', late: '2026-08-24', why: 'Last hoof trim Jun 1 + 56 days (goat pack v0.2)' }]);
  });

  test.each([
    ['the pack usual', {}, {}, '2026-03-28'],
    ['the farm value for goats', {}, { goat: 30 }, '2026-03-02'],
    ['her own 90 over the farm', { trimDays: 90 }, { goat: 30 }, '2026-05-01'],
    ['the farm value for sheep only', {}, { sheep: 30 }, '2026-03-28'],
  ])('the hoof trim interval: %s', (_name, own, farmDays, due) => {
    const state = farm(
      rec('farm.set', { trimDays: farmDays }),
      add('g1', { species: 'goat', sex: 'F' }),
      rec('unit.edit', { uid: 'g1', fields: own }),
      trim('g1', '2026-01-31'),
    );
    expect(byMid(tasksOf(state, 'g1', '2026-02-01'), 'gt_hoof')[0]?.due).toBe(due);
  });

  test('the trim reminder counts from the later of the last trim and the last done mark', () => {
    const state = farm(add('g1', { species: 'goat', sex: 'F' }), trim('g1', '2026-01-10'), done('gt_hoof|g1|2026-01-10', '2026-02-01'));
    expect(byMid(tasksOf(state, 'g1', '2026-02-01'), 'gt_hoof')[0]).toMatchObject({ key: 'gt_hoof|g1|2026-02-01', due: '2026-03-29' });
  });

  test.each([
    ['rabbit', 'group', 0], ['guinea_pig', 'group', 0], ['dog', 'group', 0], ['cat', 'group', 0],
    ['goat', 'group', 1], ['rabbit', 'animal', 1], ['goat', 'eggs', 0],
  ])('a %s %s gets %i trim reminders', (species, kind, n) => {
    const state = farm(add('u', { species, kind, count: 5 }));
    const trims = tasksOf(state, 'u', '2026-06-01').filter((t) => /_(hoof|nails|toenails)$/.test(t.mid));
    expect(trims).toHaveLength(n);
  });

  test('a meat rabbit gets no nail trim', () => {
    const state = farm(add('r', { species: 'rabbit', purpose: 'meat' }));
    expect(byMid(tasksOf(state, 'r', '2026-06-01'), 'rb_nails')).toEqual([]);
  });

  test('a rebreed day typed as text or 0 falls back to the farm', () => {
    const birth = rec('birth', { birthId: 'b1', dam: 'd', date: '2026-05-01', alive: 6 });
    for (const [own, due] of [['', '2026-06-05'], [0, '2026-06-05'], ['abc', '2026-06-05'], [28, '2026-05-29']] as const) {
      const state = farm(add('d', { species: 'rabbit', sex: 'F', rebreedDays: own }), birth);
      expect(byMid(tasksOf(state, 'd', '2026-05-02'), 'rb_rebreed')[0]?.due).toBe(due);
    }
  });

  test('a breeding entered late drops the items late before the day it was entered', () => {
    const state = farm(
      add('d', { species: 'rabbit', sex: 'F' }),
      rec('breed', { bid: 'b1', dam: 'd', date: '2026-05-01' }, '2026-05-20'),
    );
    const mids = tasksOf(state, 'd', '2026-05-20').map((t) => t.mid);
    expect(mids).not.toContain('rb_palpate');
    expect(mids).toContain('rb_nest_box_in');
    const nest = byMid(tasksOf(state, 'd', '2026-05-20'), 'rb_nest_box_in')[0]!;
    expect(nest).toMatchObject({ key: 'rb_nest_box_in|d|b1', group: 'rb_nest_box_in|b1', critical: true, due: '2026-05-29' });
    expect(byMid(tasksOf(state, 'd', '2026-05-20'), 'rb_due')[0]!.detail).toBe('Gestation used: rabbits default (31 d).');
  });

  test('an unreadable birth date counts as missing', () => {
    const state = farm(add('k', { species: 'goat', birth: '2026-02-30' }));
    expect(tasksOf(state, 'k', '2026-03-01').filter((t) => t.due !== null && !/^\d{4}-\d{2}-\d{2}$/.test(t.due))).toEqual([]);
    expect(byMid(tasksOf(state, 'k', '2026-03-01'), 'gt_disbud')).toEqual([]);
  });

  test('the kid booster exists once the first shot is done, and counts from that day', () => {
    const events = [add('k', { species: 'goat', sex: 'F', birth: '2026-03-01' }, '2026-03-01')];
    expect(byMid(tasksOf(farm(...events), 'k', '2026-04-15'), 'gt_cdt_kid_2')).toEqual([]);
    events.push(done('gt_cdt_kid_1|k', '2026-04-20'));
    expect(byMid(tasksOf(farm(...events), 'k', '2026-04-20'), 'gt_cdt_kid_2')[0]?.due).toBe('2026-05-18');
  });

  test('duck eggs get daily cooling until the day before lockdown', () => {
    const state = farm(add('e', { species: 'poultry', kind: 'eggs', subtype: 'duck', count: 12, birth: '2026-05-01' }, '2026-05-01'));
    const cool = (date: string) => byMid(tasksOf(state, 'e', date), 'py_cooling')[0]?.due ?? null;
    expect([cool('2026-05-08'), cool('2026-05-26'), cool('2026-05-27')]).toEqual(['2026-05-08', '2026-05-25', null]);
    const chicken = farm(add('c', { species: 'poultry', kind: 'eggs', subtype: 'chicken', count: 12, birth: '2026-05-01' }, '2026-05-01'));
    expect(byMid(tasksOf(chicken, 'c', '2026-05-08'), 'py_cooling')).toEqual([]);
  });
});

describe('seasons', () => {
  test.each([
    ['season_spring', '2026-09-10', 'S', '2026-09-01'],
    ['season_spring', '2026-09-10', 'N', '2026-03-01'],
    ['season_spring', '2026-02-20', 'N', '2026-03-01'],
    ['season_spring', '2026-02-10', 'N', '2025-03-01'],
    ['season_winter', '2026-07-01', 'S', '2026-06-01'],
    ['season_fall', '2026-03-05', 'S', '2026-03-01'],
  ] as const)('%s on %s in the %s: %s', (anchor, date, hemisphere, day) => {
    expect(seasonAnchorDate(anchor, date, hemisphere)).toBe(day);
  });

  test.each([
    ['2026-07-15', 'N', 'peak', 3], ['2026-01-15', 'N', 'dormant', 1], ['2026-01-15', 'S', 'peak', 3], ['2026-04-15', 'N', 'increase', 2],
  ] as const)('bees on %s in the %s: %s, %i mites', (date, hemisphere, season, mites) => {
    expect([beeSeason(speciesPack('bee'), date, hemisphere), miteThreshold(speciesPack('bee'), date, hemisphere)]).toEqual([season, mites]);
    expect([beeSeason(speciesPack('goat'), date, hemisphere), miteThreshold(undefined, date, hemisphere)]).toEqual(['', 3]);
  });

  test('a southern hive gets its spring dead-out check from September 1', () => {
    const state = farm(rec('farm.set', { hemisphere: 'S' }), add('h', { species: 'bee', kind: 'colony', birth: '2024-01-01' }, '2024-01-01'));
    const [deadout] = byMid(tasksOf(state, 'h', '2026-09-10'), 'bee_deadout');
    expect([deadout?.key, deadout?.why.startsWith('Spring Sep 1 + ')]).toEqual(['bee_deadout|h|2026', true]);
  });

  test.each([
    ['breeding_date', 'goat', 'Bred'], ['birth_date', 'bee', 'Installed'], ['birth_date', 'goat', 'Born'],
    ['last_birth', 'goat', 'Last kidding'], ['last_hoof_trim', 'goat', 'Last hoof trim'], ['gt_cdt_kid_1', 'goat', 'gt cdt kid 1'],
  ])('anchor %s of a %s reads %s', (anchor, species, word) => {
    expect(anchorWord(anchor, species, speciesPack(species)!.words.birth)).toBe(word);
  });
});

describe('horse papers', () => {
  const horse = (...papers: Array<Record<string, unknown>>) => farm(
    rec('farm.set', { regions: ['us'] }),
    add('h', { species: 'equine', sex: 'F' }),
    ...papers.map((p) => rec('horse.paper', { uid: 'h', ...p })),
  );

  test('a Coggins with an expiry replaces the pack milestone with a critical reminder 30 days before', () => {
    expect(byMid(tasksOf(horse(), 'h', '2026-06-01'), 'eq_coggins')).toHaveLength(1);
    const tasks = tasksOf(horse({ id: 'p1', kind: 'coggins', issued: '2026-02-01', expires: '2027-02-01' }), 'h', '2026-06-01');
    expect(byMid(tasksOf(horse({ id: 'p1', kind: 'coggins', issued: '2026-02-01', expires: '2027-02-01' }), 'h', '2026-06-01'), 'eq_coggins')).toEqual([]);
    expect(byMid(tasks, 'paper')).toMatchObject([{
      key: 'paper|h|p1|2027-02-01', title: '📄 Coggins expires Feb 1, 2027', critical: true, due: '2027-01-02', late: '2027-02-01',
    }]);
  });

  test('two Coggins papers give one reminder, for the later expiry', () => {
    const state = horse(
      { id: 'p1', kind: 'coggins', expires: '2026-08-01' },
      { id: 'p2', kind: 'coggins', expires: '2027-08-01' },
      { id: 'p3', kind: 'insurance', expires: '2026-12-01' },
    );
    expect(byMid(tasksOf(state, 'h', '2026-06-01'), 'paper').map((t) => [t.key, t.title, t.critical])).toEqual([
      ['paper|h|p2|2027-08-01', '📄 Coggins expires Aug 1, 2027', true],
      ['paper|h|p3|2026-12-01', '📄 Insurance expires Dec 1', false],
    ]);
  });
});

describe('the extras', () => {
  const state = farm(
    add('m', { species: 'equine', sex: 'F', purpose: 'Breeding' }),
    rec('dated', { uid: 'm', date: '2026-05-20', type: 'heat', d: {} }),
    add('hive', { species: 'bee', kind: 'colony', birth: '2025-04-01' }),
    rec('treat', { tid: 't1', uids: ['hive'], date: '2026-05-25', product: 'Apivar', honey: { supers: false, days: 41.5, max_days: 56, wait_after: 14 } }),
    add('g', { species: 'goat', sex: 'F' }),
    rec('treat', { tid: 't2', uids: ['g'], date: '2026-05-25', product: 'Cydectin', active: 'moxidectin' }),
    rec('breed', { bid: 'b1', dam: 'g', date: '2026-01-01' }, '2026-01-01'),
    rec('call.out', { id: 'c1', uid: 'g', name: 'Dr. Hale', number: '555' }, '2026-06-01'),
    rec('call.note', { id: 'c1', made: true, why: 'vet', text: 'Lame front left', appt: '2026-06-03', apptTime: '10:30' }, '2026-06-01'),
    add('b', { species: 'poultry', kind: 'group', count: 25, batch: { procDue: '2026-06-20' } }),
  );
  const extra = (uid: string, mid: string) => byMid(tasksOf(state, uid, '2026-06-01'), mid);

  test.each([
    ['hive', 'treat_out', { key: 'treat_out|t1|hive', group: 'treat_out|t1', title: 'Take out the Apivar (42 days in)', detail: 'Label: no longer than 56 days.', due: '2026-07-06', late: '2026-07-20', why: 'Treated May 25 + 42 days (Label - Verify)', critical: false }],
    ['m', 'heat', { key: 'heat|m|2026-06-10', kind: 'observe', due: '2026-06-10', late: '2026-06-13', why: 'Last heat recorded + 21 days', title: 'Watch for heat (About day 21 of her cycle)' }],
    ['g', 'appt', { key: 'appt|c1|2026-06-03', title: '📅 Dr. Hale - 10:30', detail: 'Lame front left', due: '2026-06-03', late: '2026-06-04', why: 'Made on a call Jun 1' }],
    ['b', 'procdue', { key: 'procdue|b|2026-06-20', title: '🔪 Processing day - 25 birds', due: '2026-06-20', late: '2026-07-04', why: 'Expected processing date on the batch: Jun 20' }],
    ['g', 'overdue', { key: 'overdue|b1', kind: 'alert', critical: true, due: '2026-06-06', late: '2026-06-13', detail: 'Bred Jan 1; normal range ends day 155.', why: 'Bred Jan 1 + 156 days (goat pack v0.2)' }],
    ['g', 'fecal_recheck', { key: 'fecal_recheck|g|t2', group: 'fecal_recheck|t2', due: '2026-06-06', late: '2026-06-08', why: 'Dewormed May 25 (Cydectin) + 10-14 days' }],
  ])('%s: %s', (uid, mid, expected) => {
    expect(extra(uid, mid)).toMatchObject([expected]);
  });

  test('a fecal count after the deworming, or a deworming over 30 days old, gives no recheck', () => {
    const withCount = farm(...state.log, rec('dated', { uid: 'g', date: '2026-05-30', type: 'fec', d: {} }));
    expect(byMid(tasksOf(withCount, 'g', '2026-06-01'), 'fecal_recheck')).toEqual([]);
    expect(byMid(tasksOf(state, 'g', '2026-06-25'), 'fecal_recheck')).toEqual([]);
  });

  test('a mare with an open breeding has no heat to watch for', () => {
    const bred = farm(...state.log, rec('breed', { bid: 'b2', dam: 'm', date: '2026-05-28' }));
    expect(byMid(tasksOf(bred, 'm', '2026-06-01'), 'heat')).toEqual([]);
  });
});

describe('the farm list', () => {
  test.each([
    [{ due: null, late: null }, '2026-06-01', 'baseline'],
    [{ due: '2026-06-01', late: '2026-06-03' }, '2026-06-04', 'late'],
    [{ due: '2026-06-01', late: '2026-06-03' }, '2026-06-03', 'due'],
    [{ due: '2026-06-01', late: '2026-06-03' }, '2026-06-01', 'due'],
    [{ due: '2026-06-01', late: null }, '2026-06-09', 'due'],
    [{ due: '2026-06-08', late: '2026-06-09' }, '2026-06-01', 'soon'],
    [{ due: '2026-06-09', late: '2026-06-09' }, '2026-06-01', 'later'],
  ] as const)('%o on %s is %s', (task, date, state) => {
    expect(taskState(task, date)).toBe(state);
  });

  test('a task late by 22 days leaves the farm list and stays on the animal', () => {
    // Trimmed Jan 1: due Feb 26, late after Mar 26.
    const state = farm(add('g1', { species: 'goat', sex: 'F' }), trim('g1', '2026-01-01'));
    const keys = (date: string, uid?: string) => farmTasks(state, date, { uid }).map((t) => t.key);
    expect(keys('2026-04-16')).toContain('gt_hoof|g1|2026-01-01');
    expect(keys('2026-04-17')).not.toContain('gt_hoof|g1|2026-01-01');
    expect(keys('2026-04-17', 'g1')).toContain('gt_hoof|g1|2026-01-01');
  });

  test('snoozed tasks leave the farm list until their day; alerts only show once due', () => {
    const state = farm(
      add('g1', { species: 'goat', sex: 'F' }), trim('g1', '2026-01-01'),
      rec('task.snooze', { key: 'gt_hoof|g1|2026-01-01', until: '2026-03-05' }),
      add('d', { species: 'goat', sex: 'F' }), rec('breed', { bid: 'b1', dam: 'd', date: '2025-10-01' }),
    );
    const keys = (date: string) => farmTasks(state, date).map((t) => t.key);
    expect(keys('2026-03-04')).not.toContain('gt_hoof|g1|2026-01-01');
    expect(keys('2026-03-05')).toContain('gt_hoof|g1|2026-01-01');
    // gt_due (alert) on Feb 28: soon on Feb 22, shown from Feb 23 (window -5).
    expect(keys('2026-02-20')).not.toContain('gt_due|d|b1');
    expect(keys('2026-02-28')).toContain('gt_due|d|b1');
  });

  test('sorted by state, critical first, then due date', () => {
    const state = farm(
      add('d', { species: 'rabbit', sex: 'F' }), rec('breed', { bid: 'b1', dam: 'd', date: '2026-05-01' }, '2026-05-01'),
      add('g1', { species: 'goat', sex: 'F' }), trim('g1', '2026-03-01'),
      add('g2', { species: 'goat', sex: 'F' }), trim('g2', '2026-04-01'),
    );
    const date = '2026-05-27';
    const rows = farmTasks(state, date, { includeLater: true }).map((t) => `${taskState(t, date)} ${t.critical ? '!' : '-'} ${t.due} ${t.key}`);
    expect(rows).toEqual([
      'late - 2026-04-26 gt_hoof|g1|2026-03-01',
      'late - 2026-05-13 rb_palpate|d|b1',
      'late - 2026-05-15 rb_test_breed|d|b1',
      'late - 2026-05-19 rb_false_preg|d|b1',
      'due - 2026-05-22 rb_feed_increase|d|b1',
      'due - 2026-05-27 gt_hoof|g2|2026-04-01',
      'soon ! 2026-05-29 rb_nest_box_in|d|b1',
      'soon - 2026-05-30 rb_kindle_watch|d|b1#0',
      'later ! 2026-06-04 overdue|b1',
    ]);
  });

  test('the answer of an unchanged state is kept, and a new record makes a new one', () => {
    const state = farm(add('g1', { species: 'goat', sex: 'F' }), trim('g1', '2026-01-01'));
    const first = farmTasks(state, '2026-03-01');
    expect(farmTasks(state, '2026-03-01')).toBe(first);
    const mark = done('gt_hoof|g1|2026-01-01', '2026-03-01');
    applyEvent(state, mark);
    state.log.push(mark);
    expect(farmTasks(state, '2026-03-01').map((t) => t.key)).not.toContain('gt_hoof|g1|2026-01-01');
  });

  test('a litter shares a row; pasture moves stand alone', () => {
    const kits = ['k1', 'k2', 'k3'].map((uid) => add(uid, { species: 'rabbit', birth: '2026-06-01', birthId: 'B1' }, '2026-06-01'));
    const state = farm(...kits, add('k4', { species: 'rabbit', birth: '2026-06-02', birthId: 'B2' }, '2026-06-02'));
    const rows = groupTasks(farmTasks(state, '2026-06-02').filter((t) => t.mid === 'rb_foster'));
    expect(rows.map((row) => row.map((t) => t.uid))).toEqual([['k1', 'k2', 'k3'], ['k4']]);
    const move = (key: string): CareTask => ({ ...rows[0]![0]!, mid: 'pasture_move', key });
    expect(groupTasks([move('pasture|a|x'), move('pasture|b|x')])).toHaveLength(2);
  });
});

describe('the index', () => {
  test.each([
    ['a trim', [trim('g1', '2026-04-01')]],
    ['a later done mark', [done('gt_hoof|g1|2026-01-01', '2026-04-02')]],
    ['an earlier mark replacing the latest', [done('gt_hoof|g1|2026-02-01', '2026-01-20')]],
    ['an undo', [rec('task.undo', { key: 'gt_hoof|g1|2026-02-01' })]],
    ['a void of the trim', [rec('rec.void', { id: 'trim-1' })]],
    ['a weight and a breeding', [rec('weight', { uid: 'g1', date: '2026-04-01', kg: 40 }), rec('breed', { bid: 'b9', dam: 'g1', date: '2026-04-01' })]],
  ])('taken in step after %s, it answers as one built afresh', (_name, appended) => {
    // Appended after the rest, as the store appends them.
    const more = appended.map((e) => ({ ...e, at: '2026-04-05T12:00:00.000Z' }));
    const base = [
      add('g1', { species: 'goat', sex: 'F' }),
      { ...trim('g1', '2026-01-01'), id: 'trim-1' },
      done('gt_hoof|g1|2026-02-01', '2026-03-01'),
    ];
    const live = farm(...base);
    const date = '2026-04-05';
    careSchedule(live, unitOf(live, 'g1'), date);
    for (const e of more) {
      applyEvent(live, e);
      live.log.push(e);
    }
    const fresh = farm(...base, ...more);
    expect(careSchedule(live, unitOf(live, 'g1'), date)).toEqual(careSchedule(fresh, unitOf(fresh, 'g1'), date));
  });
});
