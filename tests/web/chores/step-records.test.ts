import { describe, expect, test } from 'vitest';
import { pastePlan, pastedSteps, stepOfRow } from '../../../web/chores/steps/paste-lines';
import { runningTimers } from '../../../web/chores/timers/running';
import { extendRecord, stopRecord, tickRecords, untickRecords } from '../../../web/chores/timers/timer-records';
import type { LogEvent } from '../../../web/core/log/event';
import type { NewRecord } from '../../../web/core/log/new-record';
import type { ChoreStep } from '../../../web/core/state/types/chores';
import { ev } from '../core/support/events';
import { choreSet, farmWith, only } from './support';

const DATE = '2026-03-02';
const T0 = Date.parse('2026-03-02T15:00:00.000Z');
const steps: ChoreStep[] = [
  { id: 's1', text: 'Fill the tank', timer: { mins: 10 } },
  { id: 's2', text: 'Coil the hose' },
];
const stamped = (records: NewRecord[], at: number, dev = 'phoneA'): LogEvent[] =>
  records.map((r) => ev(r.kind, r.data as Record<string, unknown>, dev, new Date(at).toISOString()));

describe('a tick and its timer are one append', () => {
  const base = choreSet('c', { title: 'Water', steps });

  test('ticking a timed step writes the tick and the start together; the timer runs from now', () => {
    const chore = only(farmWith(base));
    const records = tickRecords(chore, steps[0]!, DATE, 'kid', null, T0);
    expect(records.map((r) => r.kind)).toEqual(['chore.step', 'chore.timer']);
    expect(records[1]!.data).toEqual({ cid: 'c', date: DATE, sid: 's1', end: T0 + 600_000, msg: "Time's up: Coil the hose", by: 'kid', next: 's2' });
    const state = farmWith(base, ...stamped(records, T0));
    expect(runningTimers(state, T0 + 60_000).map((t) => [t.sid, t.left])).toEqual([['s1', 540_000]]);
    expect(tickRecords(chore, steps[1]!, DATE, 'kid', 'p1', T0).map((r) => r.kind)).toEqual(['chore.step']);
  });

  test('unticking cancels the running timer in the same append; ticking again starts from then', () => {
    const chore = only(farmWith(base));
    const ticked = stamped(tickRecords(chore, steps[0]!, DATE, 'kid', null, T0), T0);
    const undo = untickRecords('c', DATE, 's1', true, 'kid');
    expect(undo.map((r) => [r.kind, r.data.stop ?? r.data.done])).toEqual([['chore.step', false], ['chore.timer', 'cancel']]);
    const later = T0 + 120_000;
    const state = farmWith(base, ...ticked, ...stamped(undo, T0 + 60_000), ...stamped(tickRecords(chore, steps[0]!, DATE, 'kid', null, later), later));
    const [timer] = runningTimers(state, later);
    expect(timer!.end).toBe(later + 600_000);
    expect(untickRecords('c', DATE, 's2', false, null)).toHaveLength(1);
  });

  test('five more minutes from the end, or from now once the end has passed; the first by stays', () => {
    const chore = only(farmWith(base));
    const ticked = stamped(tickRecords(chore, steps[0]!, DATE, 'kid', null, T0), T0);
    const state = farmWith(base, ...ticked);
    const timer = runningTimers(state, T0)[0]!;
    expect(extendRecord(timer, T0 + 60_000).data.end).toBe(T0 + 900_000);
    const late = T0 + 13 * 60_000;
    expect(extendRecord(timer, late).data.end).toBe(late + 300_000);
    const extended = farmWith(base, ...ticked, ...stamped([extendRecord(timer, late)], late, 'pc'));
    expect(runningTimers(extended, late)[0]).toMatchObject({ due: false, by: 'kid', dev: 'phoneA', left: 300_000 });
    const stopped = farmWith(base, ...ticked, ...stamped([stopRecord(timer, 'done', null)], late, 'pc'));
    expect(runningTimers(stopped, late)).toEqual([]);
  });
});

describe('pasted lists and step rows', () => {
  test('35 pasted lines fill the first box and 29 rows below it; 5 are dropped; bullets go', () => {
    const pasted = Array.from({ length: 35 }, (_, i) => ['- ', '* ', '• ', '☐ ', '☑ ', '✓ ', `${i + 1}. `, `${i + 1}) `, ''][i % 9] + `Step ${i + 1}`).join('\n');
    const plan = pastePlan('', pasted, 1)!;
    expect(plan.box).toBe('Step 1');
    expect(plan.rows).toHaveLength(29);
    expect(plan.rows[0]).toBe('Step 2');
    expect(plan.rows[28]).toBe('Step 30');
    expect(plan.dropped).toBe(5);
  });

  test('a box with text gets the first line after a blank; one line is an ordinary paste; blank lines go', () => {
    expect(pastePlan('Muck', 'out\n\n  2) the stalls  \n', 3)).toEqual({ box: 'Muck out', rows: ['the stalls'], dropped: 0 });
    expect(pastePlan('', 'just one line', 1)).toBeNull();
    expect(pastedSteps('12 hens\n3. bales')).toEqual(['12 hens', 'bales']);
  });

  test.each([
    [{ text: '  Muck out  ', photo: true, who: 'ann', mins: 10, msg: ' Go! ' }, { id: 'r', text: 'Muck out', photo: true, who: 'ann', timer: { mins: 10, msg: 'Go!' } }],
    [{ text: 'x'.repeat(250), photo: false, who: '', mins: 0, msg: 'ignored' }, { id: 'r', text: 'x'.repeat(200) }],
    [{ text: 'Fill', photo: false, who: '', mins: 721, msg: '' }, { id: 'r', text: 'Fill' }],
    [{ text: 'Fill', photo: false, who: '', mins: 720, msg: 'm'.repeat(150) }, { id: 'r', text: 'Fill', timer: { mins: 720, msg: 'm'.repeat(140) } }],
    [{ text: '   ', photo: true, who: 'ann', mins: 5, msg: '' }, null],
  ])('row %#', (values, step) => {
    expect(stepOfRow({ id: 'r', ...values })).toEqual(step);
  });
});
