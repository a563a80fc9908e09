import { describe, expect, test } from 'vitest';
import type { LogEvent } from '../../../../web/core/log/event';
import { applyNewEvents } from '../../../../web/core/log/rebuild-state';
import { stampClock } from '../../../../web/core/dates';
import { noteWhen } from '../../../../web/core/kit/notes';
import { REPAIR_CATEGORY } from '../../../../web/places/equipment/machine-kinds';
import { openProblems, problemNotice, problemStatusText } from '../../../../web/places/problems/open-problems';
import { fixRecords } from '../../../../web/places/problems/problem-actions';
import { problemList, problemsFor } from '../../../../web/places/problems/problem-list';
import { rebuildState } from '../../../../web/core/log/rebuild-state';
import { nextPopupProblem } from '../../../../web/places/problems/problem-popup';
import { problemKind } from '../../../../web/places/problems/problem-kinds';
import { reportAnimals, reportMachines } from '../../../../web/places/problems/report-choices';
import { after, ev, farmDevices, stateOf } from '../../core/records/support/replay';

let minute = 0;
const at = (): string => after(++minute);
const report = (id: string, dev: string, data: Record<string, unknown> = {}): LogEvent =>
  ev('problem.report', { id, date: '2026-06-01', kind: 'fence', urgency: 'today', photo: `ph-${id}`, where: '', note: '', by: null, ...data }, dev, at());

describe('open problems and the pop-up', () => {
  test('"Need help now" first even when reported earlier; fixed ones leave', () => {
    const state = stateOf(...farmDevices(), report('a', 'h1', { urgency: 'now' }), report('b', 'h1'), report('c', 'h2'), ev('problem.fix', { id: 'c', note: '' }, 'pc', at()));
    expect(openProblems(state).map((p) => p.id)).toEqual(['a', 'b']);
  });

  test.each([
    ['a problem from this device never pops up here', 'h1', true, [], null],
    ['it pops up on a parent device elsewhere, "now" first', 'pc', true, [], 'a'],
    ['"Later" (seen) keeps it from popping up again', 'pc', true, ['a'], 'b'],
    ['no pop-up off a parent editor', 'h2', false, [], null],
  ])('%s', (_, device, parent, seen, expected) => {
    const state = stateOf(...farmDevices(), report('b', 'h1'), report('a', 'h1', { urgency: 'now' }));
    expect(nextPopupProblem(state, parent, device, seen)?.id ?? null).toBe(expected);
  });

  test('a taken problem stays open and listed, but does not pop up', () => {
    const state = stateOf(...farmDevices(), report('a', 'h1'), ev('problem.ack', { id: 'a', by: null }, 'h2', at()));
    expect(openProblems(state).map((p) => p.id)).toEqual(['a']);
    expect(nextPopupProblem(state, true, 'pc', [])).toBeNull();
    // The time reads as the notes under it read theirs ("7:05 AM"), one way on every line.
    const taken = state.problems.get('a')!.ack!.at;
    expect(stampClock(taken)).toMatch(/^\d{1,2}:\d\d\s[AP]M$/);
    expect(problemStatusText(state, state.problems.get('a')!)).toMatch(/^👍 .* has it \(/);
    expect(problemStatusText(state, state.problems.get('a')!).endsWith(` has it (${stampClock(taken)})`)).toBe(true);
    expect(noteWhen(taken).endsWith(stampClock(taken))).toBe(true);
  });

  test('a child page lists what its person reported, or for no person every one without a reporter', () => {
    const state = stateOf(...farmDevices(), report('a', 'h1', { by: 'kid' }), report('b', 'h1'), report('c', 'h2'));
    expect(problemsFor(state, 'kid', 'h2').map((p) => p.id)).toEqual(['c', 'a']);
    expect(problemsFor(state, null, 'h1').map((p) => p.id)).toEqual(['c', 'b']);
    expect(problemsFor(state, undefined, 'h1')).toHaveLength(3);
  });
});

describe('the notice', () => {
  test('a "now" problem says so; the body is plain text of at most 300 characters', () => {
    const state = stateOf(...farmDevices(), report('a', 'h1', { urgency: 'now', where: '<b>A & B</b>', note: '🐐'.repeat(400) }));
    const notice = problemNotice(state, state.problems.get('a')!);
    expect(notice.title).toBe('⚠ Fence or gate broken - NEED HELP NOW');
    expect(notice.body.startsWith('Someone · <b>A & B</b> · 🐐')).toBe(true);
    expect(notice.body.length).toBeLessThanOrEqual(300);
    expect(notice.body).not.toMatch(/[\uD800-\uDBFF]$/);
    expect(problemKind('nonsense').key).toBe('other');
  });
});

describe('fixing', () => {
  const machineFarm = (): LogEvent[] => [
    ...farmDevices(),
    ev('equip.set', { eid: 'm', name: 'Tractor', kind: 'tractor' }, 'pc', at()),
    report('p', 'h1', { kind: 'equipment', eid: 'm', note: 'Belt slipping' }),
  ];

  test.each([
    ['with a cost of 120: the fix, a repairs money entry and the linked repair', 120, ['problem.fix', 'money.set', 'equip.repair']],
    ['without a cost: the fix and the repair, no money', null, ['problem.fix', 'equip.repair']],
  ])('a machine problem fixed %s', (_, cost, kinds) => {
    const state = stateOf(...machineFarm());
    const records = fixRecords(state, state.problems.get('p')!, { note: '', shop: 'Dealer', cost, photo: null }, '2026-06-02');
    expect(records.map((r) => r.kind)).toEqual(kinds);
    const events = records.map((r) => ev(r.kind, r.data, 'pc', at()));
    applyNewEvents(state, events);
    const repair = state.equip.get('m')!.repairs[0]!;
    expect(repair).toMatchObject({ rid: 'pr-p', what: 'Belt slipping', shop: 'Dealer', pr: 'p', cost });
    if (cost) expect(state.money.get(repair.mid!)).toMatchObject({ amount: 120, category: REPAIR_CATEGORY, equip: 'm', note: '🚜 Tractor - Belt slipping' });
    else expect(repair.mid).toBeNull();
    expect(state.problems.get('p')!.fixed).not.toBeNull();
  });

  test('a problem naming a machine that does not exist writes only the fix', () => {
    const state = stateOf(...farmDevices(), report('p', 'h1', { kind: 'equipment', eid: 'gone' }));
    expect(fixRecords(state, state.problems.get('p')!, { note: 'x', shop: '', cost: 50, photo: null }, '2026-06-02').map((r) => r.kind)).toEqual(['problem.fix']);
  });
});

describe('the report dialog\'s choices', () => {
  test('animals: active ones by name, no egg sets, none sold and none hidden as entered by mistake; machines: not retired', () => {
    const state = stateOf(
      ...farmDevices(),
      ev('unit.add', { uid: 'b', species: 'goat', name: 'Bella' }, 'pc', at()),
      ev('unit.add', { uid: 'a', species: 'goat', name: 'Ava' }, 'pc', at()),
      ev('unit.add', { uid: 'typo', species: 'goat', name: 'Bela' }, 'pc', at()),
      ev('unit.remove', { uid: 'typo' }, 'pc', at()),
      ev('unit.add', { uid: 'sold', species: 'goat', name: 'Sold one' }, 'pc', at()),
      ev('unit.status', { uid: 'sold', status: 'sold', date: '2026-05-01', reason: '', note: '' }, 'pc', at()),
      ev('unit.add', { uid: 'set', species: 'poultry', kind: 'eggs', count: 12, name: 'Egg set' }, 'pc', at()),
      ev('equip.set', { eid: 't', name: 'Tractor', kind: 'tractor' }, 'pc', at()),
      ev('equip.set', { eid: 'old', name: 'Old mower', kind: 'mower', retired: '2025-01-01' }, 'pc', at()),
    );
    expect(reportAnimals(state)).toEqual([{ uid: 'a', name: 'Ava' }, { uid: 'b', name: 'Bella' }]);
    expect(reportMachines(state).map((m) => m.eid)).toEqual(['t']);
  });
});

describe('a long list of open problems', () => {
  const many = (n: number): LogEvent[] => Array.from({ length: n }, (_, i) => report(`p${i}`, 'h1', { note: `<i>note ${i}</i>` }));

  test.each([
    [30, 30, null],
    [50, 50, null],
    [120, 50, 'Show 50 more (70 left)'],
  ])('%i open: the count says all, %i rows drawn, then the button %s', (open, rows, button) => {
    const state = stateOf(...farmDevices(), ...many(open));
    const html = problemList(state, undefined, true, 'pc', '2026-06-01');
    expect(html).toContain(`⚠ Problems (${open})`);
    expect(html.match(/<li class="prob/g)).toHaveLength(rows);
    expect(html.match(/data-more="problems"/g)?.length ?? 0).toBe(button ? 1 : 0);
    if (button) expect(html).toContain(`>${button}</button>`);
    expect(html).toContain('&lt;i&gt;note');
  });

  test('a child page\'s list keeps who it was drawn for, so its further pages show the same problems', () => {
    const state = stateOf(...farmDevices(), ...many(3));
    expect(problemList(state, null, false, 'h1', '2026-06-01')).toContain('data-prperson="" data-prparent="" data-prdev="h1" data-prtoday="2026-06-01"');
    expect(problemList(state, undefined, true, 'h1', '2026-06-01')).not.toContain('data-prperson');
  });

  test('reports, notes, takes, fixes and reopenings appended one save at a time: the open list equals a full replay\'s', () => {
    let state = stateOf(...farmDevices(), ...many(4));
    const saves: LogEvent[][] = [
      [ev('problem.ack', { id: 'p1', by: null }, 'pc', at())],
      [ev('problem.note', { id: 'p2', text: 'Vet coming at 3', by: null }, 'pc', at())],
      [ev('problem.fix', { id: 'p0', note: '' }, 'pc', at()), ev('money.set', { mid: 'm1', date: '2026-06-01', kind: 'expense', category: 'feed', amount: 5 }, 'pc', at())],
      [report('n1', 'h2', { urgency: 'now' })],
      [ev('problem.reopen', { id: 'p0' }, 'pc', at())],
      [ev('chore.done', { cid: 'c1', date: '2026-06-01', by: 'p1', slot: 'am', note: '' }, 'pc', at())],
    ];
    openProblems(state);
    for (const save of saves) {
      state = applyNewEvents(state, save);
      expect(openProblems(state).map((p) => p.id)).toEqual(openProblems(rebuildState(state.log)).map((p) => p.id));
    }
    expect(openProblems(state).map((p) => p.id)).toEqual(['n1', 'p3', 'p2', 'p1', 'p0']);
  });
});
