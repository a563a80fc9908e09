import { describe, expect, test } from 'vitest';
import { after, ev, farmDevices, stateOf } from './support/replay';

const report = (data: Record<string, unknown> = {}, dev = 'h1', minutes = 1) =>
  ev('problem.report', { id: 'pr', photo: 'p1', kind: 'hurt', note: 'Leg cut', urgency: 'NOW', ...data }, dev, after(minutes));

describe('problems', () => {
  test('a report needs a picture; the first one wins', () => {
    const state = stateOf(report({ id: 'none', photo: '' }), report(), report({ note: 'second' }));
    expect([...state.problems.keys()]).toEqual(['pr']);
    expect(state.problems.get('pr')).toMatchObject({ note: 'Leg cut', urgency: 'today', date: '2026-10-30', ack: null, fixed: null, uid: null });
  });

  test('ack once; fix once until reopened; a helper\'s fix after the cut-off is ignored, its ack and notes are not', () => {
    const state = stateOf(...farmDevices(), report(),
      ev('problem.fix', { id: 'pr', by: 'kid' }, 'h1', after(2)),
      ev('problem.ack', { id: 'pr', by: 'kid' }, 'h1', after(3)),
      ev('problem.ack', { id: 'pr', by: 'mom' }, 'pc', after(4)),
      ev('problem.note', { id: 'pr', note: 'Leg cut' }, 'h1', after(5)),
      ev('problem.note', { id: 'pr', note: 'bandaged', by: 'kid' }, 'h1', after(6)),
      ev('problem.fix', { id: 'pr', by: 'mom', note: 'vet came', photo: 'p2' }, 'pc', after(7)),
      ev('problem.fix', { id: 'pr', by: 'dad' }, 'pc', after(8)),
    );
    const problem = state.problems.get('pr')!;
    expect(problem.ack).toEqual({ by: 'kid', at: after(3), dev: 'h1' });
    expect(problem.fixed).toEqual({ by: 'mom', at: after(7), dev: 'pc', note: 'vet came', photo: 'p2' });
    expect(problem.log?.map((n) => n.text)).toEqual(['bandaged']);
    expect([problem.noteAt, problem.noteBy]).toEqual([after(6), 'kid']);
    const reopened = stateOf(...state.log, ev('problem.reopen', { id: 'pr' }, 'h1', after(9)), ev('problem.fix', { id: 'pr', by: 'dad' }, 'pc', after(10)));
    expect(reopened.problems.get('pr')!.fixed?.by).toBe('dad');
  });

  test('a report about an animal adds its health entry once', () => {
    const unit = ev('unit.add', { uid: 'u1', species: 'goat' }, 'pc', after(0));
    const state = stateOf(unit, report({ uid: 'u1' }), report({ id: 'pr2', uid: 'u1', kind: 'fence', note: '' }));
    expect(state.units.get('u1')!.health).toEqual([
      { hid: 'pr-pr', date: '2026-10-30', kind: 'injury', text: 'Problem reported: Leg cut', photos: ['p1'] },
      { hid: 'pr-pr2', date: '2026-10-30', kind: 'problem', text: 'Problem reported', photos: ['p1'] },
    ]);
  });
});

describe('calls', () => {
  test('a note from the calling device or a parent replaces the last; a third helper\'s is ignored', () => {
    const state = stateOf(...farmDevices(),
      ev('call.out', { id: 'c', role: 'vet', name: 'Dr. A', number: '555' }, 'h1', after(1)),
      ev('call.out', { id: 'c', role: 'farrier' }, 'h1', after(2)),
      ev('call.note', { id: 'c', made: false, why: 'no answer', appt: '2026-11-01' }, 'h1', after(3)),
      ev('call.note', { id: 'c', text: 'helper two' }, 'h2', after(4)),
    );
    expect(state.calls.get('c')).toMatchObject({ role: 'vet', note: { made: false, why: 'no answer', appt: null, discarded: false, dev: 'h1' } });
    const parent = stateOf(...state.log, ev('call.note', { id: 'c', appt: '2026-11-01', apptTime: '09:30' }, 'pc', after(5)));
    expect(parent.calls.get('c')!.note).toEqual({ made: true, why: '', text: '', appt: '2026-11-01', apptTime: '09:30', discarded: false, at: after(5), dev: 'pc' });
  });
});
