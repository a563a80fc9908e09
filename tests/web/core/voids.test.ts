import { describe, expect, test } from 'vitest';
import { eventLine, parseLogText, type LogEvent } from '../../../web/core/log/event';
import { rebuildState } from '../../../web/core/log/rebuild-state';
import { VOIDABLE_KINDS } from '../../../web/core/log/voidable-kinds';
import { KIND_HANDLERS } from '../../../web/core/records';
import { AFTER, atMin, ev } from './support/events';

const T = '2026-05-01T10:00:00.000Z';
const voidOf = (target: LogEvent, dev: string, at: string, undo = false) =>
  ev('rec.void', undo ? { id: target.id, undo: true } : { id: target.id }, dev, at);

/** Deterministic shuffles, so a failure can be replayed. */
function shuffled<T>(items: readonly T[], seed: number): T[] {
  const out = items.slice();
  let s = seed;
  for (let i = out.length - 1; i > 0; i--) {
    s = (s * 1_103_515_245 + 12_345) % 2 ** 31;
    const j = s % (i + 1);
    [out[i], out[j]] = [out[j]!, out[i]!];
  }
  return out;
}

const devices = [
  ev('device.set', { dev: 'pc', kind: 'pc' }, 'pc', '2026-01-01T00:00:00.000Z'),
  ev('device.set', { dev: 'h' }, 'h', '2026-01-01T00:00:01.000Z'),
  ev('device.set', { dev: 'mom' }, 'mom', '2026-01-01T00:00:02.000Z'),
  ev('device.set', { dev: 'mom', parent: true }, 'pc', '2026-01-01T00:00:03.000Z'),
];

describe('void decisions', () => {
  const w1 = ev('weight', { uid: 'u1', kg: 3 }, 'h', T);
  const wPc = ev('weight', { uid: 'u1', kg: 4 }, 'pc', T);
  const wOld = ev('note', { uid: 'u1' }, 'h', '2026-03-01T00:00:00.000Z');
  const wLate = ev('eggs', { count: 4 }, 'h', atMin(AFTER, 60));
  const wLate2 = ev('milk', { lb: 4, date: '2026-10-30' }, 'h', atMin(AFTER, 60));
  const later = ev('feed.log', { fid: 'f' }, 'pc', atMin(T, 600));
  const move = ev('unit.edit', { uid: 'u1', fields: { location: 'Barn' } }, 'h', T);
  const rename = ev('unit.edit', { uid: 'u1', fields: { location: 'Barn', name: 'Bo' } }, 'h', T);
  const notVoidable = ev('farm.set', { name: 'X' }, 'h', T);
  const byMom = ev('dated', { uid: 'u1', type: 'x' }, 'h', T);
  const terms = ev('terms.ok', { v: 1, by: 'Pat' }, 'pc', T);

  const events = [
    ...devices, w1, wPc, wOld, wLate, wLate2, later, move, rename, notVoidable, byMom, terms,
    voidOf(w1, 'h', atMin(T, 1)), voidOf(w1, 'h', atMin(T, 2), true), voidOf(w1, 'h', atMin(T, 3)),
    voidOf(wPc, 'h', atMin(T, 1)),
    voidOf(wOld, 'h', atMin(T, 5)),
    voidOf(wLate, 'h', atMin(AFTER, 60 + 25 * 60)),
    voidOf(wLate2, 'h', atMin(AFTER, 60 + 23 * 60)),
    voidOf(later, 'pc', T),
    voidOf(move, 'h', atMin(T, 1)), voidOf(rename, 'h', atMin(T, 1)), voidOf(notVoidable, 'h', atMin(T, 1)),
    ev('rec.void', { id: 'missing' }, 'pc', T), ev('rec.void', {}, 'pc', T),
    voidOf(byMom, 'mom', atMin(T, 1)),
  ];

  test('honours each void by the rules, wherever its target stands', () => {
    expect([...rebuildState(events).voided].sort()).toEqual([w1.id, wOld.id, wLate2.id, later.id, move.id, byMom.id].sort());
  });

  test('a later retirement stops a parent device\'s voids of other devices\' entries', () => {
    const retired = rebuildState([...events, ev('device.set', { dev: 'mom', retired: true }, 'pc', atMin(T, 100))]);
    expect(retired.voided.has(byMom.id)).toBe(false);
  });

  test('an undo then a later void leaves it cancelled; a void then an undo leaves it counted', () => {
    const w = ev('weight', {}, 'pc', T);
    expect(rebuildState([w, voidOf(w, 'pc', atMin(T, 1), true), voidOf(w, 'pc', atMin(T, 2))]).voided.has(w.id)).toBe(true);
    expect(rebuildState([w, voidOf(w, 'pc', atMin(T, 1)), voidOf(w, 'pc', atMin(T, 2), true)]).voided.has(w.id)).toBe(false);
  });

  test('milk entries are voidable', () => {
    expect(VOIDABLE_KINDS.has('milk')).toBe(true);
    // Every voidable kind is a kind the reducers handle.
    for (const kind of VOIDABLE_KINDS) expect(KIND_HANDLERS.has(kind), kind).toBe(true);
  });
});

describe('finding void targets among many ids', () => {
  test('only the voided id leaves, though other ids end the same way; every line of it leaves, a repeated line counts once', () => {
    // Same length and last two characters: the ids look alike to the quick first test.
    const kept1 = ev('weight', { uid: 'u1', kg: 1 }, 'pc', T, 'a-1-zz');
    const gone = ev('weight', { uid: 'u1', kg: 2 }, 'pc', atMin(T, 1), 'b-1-zz');
    const kept2 = ev('weight', { uid: 'u1', kg: 3 }, 'pc', atMin(T, 2), 'c-1-zz');
    const kept3 = ev('weight', { uid: 'u1', kg: 4 }, 'pc', atMin(T, 3), 'b-1-zy');
    const state = rebuildState([...devices, kept1, gone, { ...gone }, kept2, kept3, voidOf(gone, 'pc', atMin(T, 5))]);
    expect([...state.voided]).toEqual(['b-1-zz']);
    expect(state.weights.map((w) => w.id)).toEqual(['a-1-zz', 'c-1-zz', 'b-1-zy']);
    const kept = rebuildState([...devices, kept1, gone, { ...gone }, kept2, kept3]);
    expect(kept.voided.size).toBe(0);
    expect(kept.weights.map((w) => w.id)).toEqual(['a-1-zz', 'b-1-zz', 'c-1-zz', 'b-1-zy']);
  });
});

describe('money cascade', () => {
  const money = (mid: string, dev: string, minutes = 0) => ev('money.set', { mid, amount: 5 }, dev, atMin(T, minutes));

  test('treatments, processing days and dated records take their money entries along', () => {
    const t1a = ev('treat', { tid: 't1' }, 'pc', T);
    const t1b = ev('treat', { tid: 't1' }, 'pc', atMin(T, 1));
    const t2 = ev('treat', { tid: 't2' }, 'pc', T);
    const proc = ev('batch.proc', { id: 7, uid: 'g' }, 'pc', T);
    const dated = ev('dated', { uid: 'u', type: 'farrier', d: { mid: 'm9' } }, 'pc', T);
    const kept = [money('treat-t1', 'pc'), money('proc-8-fee', 'pc'), money('m10', 'pc')];
    const gone = [money('treat-t2', 'pc'), money('treat-t2', 'h', 30), money('proc-7-fee', 'pc'), money('proc-7-sup', 'pc'), money('m9', 'pc')];
    const state = rebuildState([
      ...devices, t1a, t1b, t2, proc, dated, ...kept, ...gone,
      voidOf(t1a, 'pc', atMin(T, 2)), voidOf(t2, 'pc', atMin(T, 2)), voidOf(proc, 'pc', atMin(T, 2)), voidOf(dated, 'pc', atMin(T, 2)),
    ]);
    expect([...state.voided].sort()).toEqual([t1a, t2, proc, dated, ...gone].map((e) => e.id).sort());
    const both = rebuildState([...state.log, voidOf(t1b, 'pc', atMin(T, 3))]);
    expect(both.voided.has(kept[0]!.id)).toBe(true);
  });

  test.each([
    ['its own cost, edited by a parent: every version goes', [['h', 1], ['pc', 2]], [0, 1]],
    ['its own cost, edited by itself: every version goes', [['h', 1], ['h', 2]], [0, 1]],
    ['a cost a parent created stays, with the helper\'s edit of it', [['pc', 1], ['h', 2]], []],
  ] as const)("a helper's void of its treatment: %s", (_case, versions, goneIdx) => {
    const t3 = ev('treat', { tid: 't3' }, 'h', T);
    const costs = versions.map(([dev, minute]) => money('treat-t3', dev, minute));
    const state = rebuildState([...devices, t3, ...costs, voidOf(t3, 'h', atMin(T, 5))]);
    expect([...state.voided].sort()).toEqual([t3.id, ...goneIdx.map((i) => costs[i]!.id)].sort());
    expect(state.money.has('treat-t3')).toBe(goneIdx.length === 0);
  });
});

describe('a fixture log replays to the same state whatever the input order', () => {
  const w = ev('weight', { uid: 'u', kg: 2 }, 'h', T);
  const t = ev('treat', { tid: 'tx' }, 'h', T);
  const m = ev('money.set', { mid: 'treat-tx' }, 'h', atMin(T, 1));
  const terms = ev('terms.ok', { v: 2, by: 'Sam' }, 'pc', T);
  const lines = [
    ...devices.map(eventLine), 'garbage', '{"half":', eventLine(w), eventLine(t), eventLine(m), eventLine(terms),
    eventLine(terms), '[]', '{"id":"q","kind":"terms.ok"}', '7',
    eventLine(ev('farm.set', { name: 'Order Farm' }, 'pc', atMin(T, 2))),
    eventLine(ev('farm.set', { name: 'Later Farm' }, 'pc', atMin(T, 3))),
    eventLine(voidOf(w, 'h', atMin(T, 1))), eventLine(voidOf(w, 'h', atMin(T, 2), true)), eventLine(voidOf(w, 'h', atMin(T, 3))),
    eventLine(voidOf(t, 'h', atMin(T, -5))),
  ];

  test('unreadable lines counted, a repeated id applied once, same state for every order', () => {
    const parsed = parseLogText(lines.join('\n'));
    expect(parsed.unreadable).toBe(5);
    const reference = rebuildState(parsed.events);
    expect(reference.terms).toHaveLength(1);
    expect(reference.farm.name).toBe('Later Farm');
    expect([...reference.voided].sort()).toEqual([w.id, t.id, m.id].sort());
    for (const seed of [1, 2, 3, 4, 5, 6, 7, 8]) {
      const reparsed = parseLogText(shuffled(lines, seed).join('\n'));
      expect(rebuildState(reparsed.events)).toEqual(reference);
    }
  });
});
