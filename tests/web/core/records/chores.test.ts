import { describe, expect, test } from 'vitest';
import { applyNewEvents, rebuildState } from '../../../../web/core/log/rebuild-state';
import { IdMap } from '../../../../web/core/log/id-map';
import type { LogEvent } from '../../../../web/core/log/event';
import { after, atMin, ev, farmDevices, stateOf } from './support/replay';

const DAY = '2026-11-01';
const KEY = `c|${DAY}`;
const done = (data: Record<string, unknown>, dev: string, minutes: number, id?: string) =>
  ev('chore.done', { cid: 'c', date: DAY, ...data }, dev, after(minutes), id);
const undo = (data: Record<string, unknown>, dev: string, minutes: number) => ev('chore.undo', { cid: 'c', date: DAY, ...data }, dev, after(minutes));
const feeding = (dev: string, minutes: number, id: string, cid = 'c') => ev('feed.log', { fid: 'f', cid, date: DAY, amount: 1 }, dev, after(minutes), id);
const bag = (dev: string, minutes: number, id: string) => ev('feed.bag', { fid: 'f', cid: 'c', date: DAY }, dev, after(minutes), id);

describe('chore set-up', () => {
  test('only parent devices set chores; fields are normalised', () => {
    const state = stateOf(...farmDevices(),
      ev('chore.set', { cid: 'c', title: 'Eggs', every: 'hourly', wk: 12, monthDay: 40, n: 0, slot: 'noon', assign: 'kid', seasons: ['fall', 'monsoon'], range: { from: '3-01', to: '05-01' }, feedPhoto: 'maybe' }, 'pc', after(1)),
      ev('chore.set', { cid: 'c', title: 'Mine' }, 'h1', after(2)),
      ev('chore.set', { cid: 'h', title: 'Helper chore' }, 'h1', atMin(after(0), -60)));
    expect([...state.chores.keys()]).toEqual(['c']);
    const chore = state.chores.get('c')!;
    expect(chore).toMatchObject({ title: 'Eggs', every: 'daily', wk: 8, monthDay: 31, n: 1, slot: '', assign: ['kid'], seasons: ['fall'], range: null, start: '2026-10-30', created: after(1), gone: false, active: true });
    expect(chore).not.toHaveProperty('feedPhoto');
    expect(stateOf(ev('chore.set', { cid: 'c', monthDay: 0, wk: 0 }, 'pc', after(1))).chores.get('c')).toMatchObject({ monthDay: 1, wk: 1 });
  });

  test('steps: at most 30, ids unique, timers of whole minutes 1 to 720', () => {
    const many = Array.from({ length: 35 }, (_, i) => ({ id: `s${i}`, text: `Step ${i}` }));
    const state = stateOf(
      ev('chore.set', { cid: 'many', steps: many }, 'pc', after(1)),
      ev('chore.set', {
        cid: 'timers',
        steps: [
          { id: 'a', text: ' First ', photo: 1, who: 'kid', timer: { mins: 720, msg: '  go  ' } },
          { id: 'a', text: 'Same id' },
          { id: 'b', text: '   ' },
          { id: 'c', text: 'Zero', timer: { mins: 0 } },
          { id: 'd', text: 'Long', timer: { mins: 721 } },
          { id: 'e', text: 'Half', timer: { mins: 2.5 } },
          { id: 'f', text: 'One', timer: { mins: 1, msg: '' } },
        ],
      }, 'pc', after(2)),
    );
    expect(state.chores.get('many')!.steps!.map((s) => s.id)).toEqual(many.slice(0, 30).map((s) => s.id));
    expect(state.chores.get('timers')!.steps).toEqual([
      { id: 'a', text: 'First', photo: true, who: 'kid', timer: { mins: 720, msg: 'go' } },
      { id: 'c', text: 'Zero' }, { id: 'd', text: 'Long' }, { id: 'e', text: 'Half' },
      { id: 'f', text: 'One', timer: { mins: 1 } },
    ]);
  });

  test('the template library: insert once, removal by id, parent devices only', () => {
    const state = stateOf(...farmDevices(),
      ev('chorelib.add', { id: 'a', cat: 'animals', freq: 'daily', title: 'Water' }, 'pc', after(1)),
      ev('chorelib.add', { id: 'a', title: 'Again' }, 'pc', after(2)),
      ev('chorelib.add', { id: 'b', title: '' }, 'pc', after(3)),
      ev('chorelib.add', { id: 'c', title: 'Helper' }, 'h1', after(4)),
      ev('chorelib.add', { id: 'd', title: 'Hay' }, 'pc', after(5)),
      ev('chorelib.remove', { id: 'd' }, 'pc', after(6)));
    expect(state.choreLib).toEqual([{ id: 'a', cat: 'animals', freq: 'daily', title: 'Water' }]);
  });
});

describe('a chore\'s day', () => {
  test('send-back then redo: redoneAt is set, the send-back closed, the first completion\'s feed gone', () => {
    const state = stateOf(
      done({ by: 'kid', photo: 'p1', note: 'all fed' }, 'h1', 1), feeding('h1', 1, 'f1'), bag('h1', 1, 'b1'), feeding('h1', 1, 'other', 'd'),
      undo({ back: true, by: 'mom', reason: 'r'.repeat(400) }, 'pc', 2),
      done({ by: 'kid', at: '2026-10-30T00:05:30.000Z' }, 'h1', 5), feeding('h1', 5, 'f2'),
    );
    expect(state.choreBacks).toEqual([{
      id: state.choreBacks[0]!.id, cid: 'c', date: DAY, at: after(2), by: 'mom', to: 'kid', reason: 'r'.repeat(300), photo: 'p1',
      doneAt: after(1), redoneAt: '2026-10-30T00:05:30.000Z', note: 'all fed',
    }]);
    expect(state.backOpen.size).toBe(0);
    expect(state.choreDone.get(KEY)).toMatchObject({ by: 'kid', at: '2026-10-30T00:05:30.000Z', photo: null });
    expect(state.feedLogs.map((f) => f.id)).toEqual(['other', 'f2']);
    expect(state.feedBags).toEqual([]);
  });

  test('a take-back removes the day\'s eggs and milk', () => {
    const state = stateOf(done({}, 'h1', 1),
      ev('eggs', { cid: 'c', date: DAY, count: 12 }, 'h1', after(1), 'eg1'), ev('eggs', { cid: 'c', date: '2026-11-02', count: 3 }, 'h1', after(1), 'eg2'),
      ev('milk', { cid: 'c', date: DAY, lb: 4 }, 'h1', after(1), 'mk1'),
      undo({ back: true }, 'pc', 2));
    expect(state.eggs.map((e) => e.id)).toEqual(['eg2']);
    expect(state.milk).toEqual([]);
  });

  test('a helper takes back its own completion, never another\'s, and never sends back', () => {
    const theirs = stateOf(...farmDevices(), done({}, 'h2', 1), feeding('h2', 1, 'f1'), undo({}, 'h1', 2));
    expect(theirs.choreDone.has(KEY)).toBe(true);
    expect(theirs.feedLogs).toHaveLength(1);
    const own = stateOf(...farmDevices(), done({}, 'h1', 1), feeding('h2', 1, 'f1'), undo({ back: true }, 'h1', 2), undo({}, 'h1', 3));
    expect(own.choreDone.has(KEY)).toBe(false);
    expect(own.choreBacks).toEqual([]);
    expect(own.feedLogs).toEqual([]);
  });

  test('a helper\'s take-back on a day without a completion removes only the entries its own device wrote', () => {
    const entries = [feeding('h1', 1, 'mine'), feeding('h2', 2, 'theirs'), feeding('pc', 3, 'parent'), bag('h1', 4, 'bag-mine'), bag('pc', 5, 'bag-parent')];
    const helper = stateOf(...farmDevices(), ...entries, undo({}, 'h1', 6));
    expect(helper.feedLogs.map((f) => f.id)).toEqual(['theirs', 'parent']);
    expect(helper.feedBags.map((f) => f.id)).toEqual(['bag-parent']);
    const parent = stateOf(...farmDevices(), ...entries, undo({}, 'pc', 6));
    expect([...parent.feedLogs, ...parent.feedBags]).toEqual([]);
  });

  test('a helper\'s take-back finds the writers of the loaded history and of what came since, its log indexed by id or not', () => {
    const loaded = [...farmDevices(), feeding('h1', 1, 'mine'), feeding('h2', 2, 'theirs')];
    const byId = new IdMap<LogEvent>();
    for (const e of loaded) byId.add(e.id, e);
    for (const state of [rebuildState(loaded), rebuildState(loaded, byId)]) {
      applyNewEvents(state, [feeding('h1', 3, 'mine-later'), feeding('h2', 4, 'theirs-later')]);
      applyNewEvents(state, [undo({}, 'h1', 6)]);
      expect(state.feedLogs.map((f) => f.id)).toEqual(['theirs', 'theirs-later']);
    }
  });

  test('take-backs among later entries of the same day: each removes what was there at its turn, in a rebuild and in one append', () => {
    const other = (id: string, minutes: number) => ev('eggs', { cid: 'd', date: DAY, count: 1 }, 'h1', after(minutes), id);
    const events = [
      done({}, 'h1', 1), feeding('h1', 1, 'f1'), other('o1', 1), undo({}, 'pc', 2),
      feeding('h1', 3, 'f2'), bag('h1', 3, 'b2'), other('o2', 3), undo({}, 'pc', 4),
      feeding('h1', 5, 'f3'), other('o3', 5),
    ];
    const rebuilt = stateOf(...events);
    const appended = applyNewEvents(stateOf(), events);
    for (const state of [rebuilt, appended]) {
      expect(state.feedLogs.map((f) => f.id)).toEqual(['f3']);
      expect(state.feedBags).toEqual([]);
      expect(state.eggs.map((e) => e.id)).toEqual(['o1', 'o2', 'o3']);
    }
    applyNewEvents(appended, [undo({}, 'pc', 6), feeding('h1', 7, 'f4')]);
    expect(appended.feedLogs.map((f) => f.id)).toEqual(['f4']);
    applyNewEvents(appended, [undo({}, 'pc', 8)]);
    expect(appended.feedLogs).toEqual([]);
  });

  test('notes: the first becomes the completion\'s note, later ones a thread', () => {
    const state = stateOf(done({}, 'h1', 1),
      ev('chore.note', { cid: 'c', date: DAY, note: 'n'.repeat(600) }, 'h1', after(2)),
      ev('chore.note', { cid: 'c', date: DAY, note: 'more', by: 'kid' }, 'h1', after(3)),
      ev('chore.note', { cid: 'c', date: '2026-11-02', note: 'no completion' }, 'h1', after(4)));
    const completion = state.choreDone.get(KEY)!;
    expect(completion.note).toBe('n'.repeat(500));
    expect(completion.log?.map((e) => [e.text, e.by])).toEqual([['more', 'kid']]);
  });

  test('steps tick once; a helper unticks only its own ticks; the last untick drops the day', () => {
    const step = (sid: string, data: Record<string, unknown>, dev: string, minutes: number) =>
      ev('chore.step', { cid: 'c', date: DAY, sid, ...data }, dev, after(minutes));
    const state = stateOf(...farmDevices(), step('a', { by: 'kid' }, 'h1', 1), step('a', { by: 'other' }, 'h2', 2),
      step('b', {}, 'h2', 3), step('b', { done: false }, 'h1', 4), step('a', { done: false }, 'h1', 5));
    expect([...state.choreSteps.get(KEY)!.keys()]).toEqual(['b']);
    const cleared = stateOf(...state.log, step('b', { done: false }, 'pc', 6));
    expect(cleared.choreSteps.has(KEY)).toBe(false);
  });

  test('timers: the end bound, a restart keeps its starter, a stop once, a new start after a stop', () => {
    const start = Date.parse(after(1));
    const timer = (data: Record<string, unknown>, dev: string, minutes: number) =>
      ev('chore.timer', { cid: 'c', date: DAY, sid: 's', ...data }, dev, after(minutes));
    const refused = stateOf(timer({ end: start + 37 * 3_600_000 }, 'h1', 1), timer({ end: 1_500_000_000_000 }, 'h1', 1));
    expect(refused.choreTimers.size).toBe(0);
    const edge = stateOf(timer({ end: start + (721 + 24 * 60) * 60_000 }, 'h1', 1));
    expect(edge.choreTimers.size).toBe(1);

    const state = stateOf(
      timer({ end: start + 600_000, by: 'kid', msg: 'm'.repeat(200), next: 't' }, 'h1', 1),
      timer({ end: start + 900_000, by: 'mom' }, 'pc', 2),
      timer({ stop: 'done', by: 'kid' }, 'h1', 3),
      timer({ stop: 'cancel', by: 'mom' }, 'pc', 4),
    );
    expect(state.choreTimers.get(`${KEY}|s`)).toEqual({
      cid: 'c', date: DAY, sid: 's', end: start + 900_000, msg: '', by: 'kid', dev: 'h1', at: after(1), next: 't',
      stop: { why: 'done', by: 'kid', at: after(3), dev: 'h1' },
    });
    const again = stateOf(...state.log, timer({ end: start + 1_200_000, by: 'mom' }, 'pc', 5));
    expect(again.choreTimers.get(`${KEY}|s`)).toMatchObject({ by: 'mom', dev: 'pc', at: after(5), next: 't' });
    expect(again.choreTimers.get(`${KEY}|s`)).not.toHaveProperty('stop');
  });

  test('excuses, cheers and done-by times: parent devices only, set or deleted', () => {
    const state = stateOf(...farmDevices(),
      ev('chore.skip', { cid: 'c', date: DAY, by: 'mom' }, 'pc', after(1)),
      ev('chore.skip', { cid: 'd', date: DAY }, 'h1', after(1)),
      ev('chore.cheer', { cid: 'c', date: DAY, to: 'kid', msg: '' }, 'pc', after(2)),
      ev('chore.cheer', { cid: 'd', date: DAY }, 'pc', after(2)),
      ev('chore.cheer', { cid: 'd', date: DAY, undo: true }, 'pc', after(3)),
      ev('chore.doneby', { date: DAY, time: '08:30', slots: { am: '07:00', pm: '7:00', any: 'x' }, pids: ['kid'] }, 'pc', after(4)),
      ev('chore.doneby', { date: '2026-11-02', time: '08:30' }, 'pc', after(4)),
      ev('chore.doneby', { date: '2026-11-02', time: '8:30' }, 'pc', after(5)),
      ev('chore.doneby', { date: '2026-11-03', time: '08:30' }, 'h1', after(5)),
    );
    expect([...state.choreSkip]).toEqual([[KEY, { by: 'mom', at: after(1) }]]);
    expect([...state.cheers]).toEqual([[KEY, { cid: 'c', date: DAY, to: 'kid', by: null, msg: '👍', at: after(2) }]]);
    expect([...state.doneBy]).toEqual([[DAY, { date: DAY, time: '08:30', pids: ['kid'], by: null, note: '', at: after(4), slots: { am: '07:00' } }]]);
  });
});
