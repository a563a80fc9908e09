import fc from 'fast-check';
import { describe, expect, test } from 'vitest';
import type { LogEvent } from '../../../../web/core/log/event';
import { applyNewEvents, rebuildState } from '../../../../web/core/log/rebuild-state';
import { KIND_HANDLERS } from '../../../../web/core/records';
import { DOMAIN_KINDS, KIND_FIELDS } from './support/kinds';
import { after, ev, farmDevices } from './support/replay';
import { deepFreeze } from '../../../../web/animals/species/deep-freeze';

const DAY = '2026-11-01';
const START = Date.parse(after(0));

/** Records for the random events to hit: one of each, written by several devices. */
const SEED: LogEvent[] = [
  ...farmDevices(),
  ev('equip.set', { eid: 'm', meter: 'hours' }, 'pc', after(1)),
  ev('equip.part', { eid: 'm', pid: 'p', qty: 3 }, 'pc', after(1)),
  ev('equip.repair', { eid: 'm', rid: 'r', date: DAY }, 'h1', after(1)),
  ev('problem.report', { id: 'pr', photo: 'p1' }, 'h1', after(1)),
  ev('call.out', { id: 'c' }, 'h1', after(1)),
  ev('chore.set', { cid: 'c', steps: [{ id: 's', text: 'Step' }] }, 'pc', after(1)),
  ev('chore.done', { cid: 'c', date: DAY, photo: 'p1' }, 'h1', after(1)),
  ev('feed.log', { fid: 'f', cid: 'c', date: DAY }, 'h2', after(1)),
  ev('graze.set', { gid: 'g', loc: 'Hill', date: DAY, heads: { goat: 5 }, uids: ['u1'] }, 'h1', after(1)),
  ev('grass.check', { id: 'k', loc: 'Hill', date: DAY, photo: 'p1' }, 'h1', after(1)),
  ev('paddock.set', { loc: 'Hill › Top' }, 'pc', after(1)),
  ev('photo.submit', { id: 's', photo: 'p1' }, 'h1', after(1)),
  ev('pic.add', { id: 'x', photo: 'p1' }, 'h1', after(1)),
  ev('task.done', { key: 'k' }, 'h1', after(1)),
];

const ID = fc.constantFrom('m', 'p', 'r', 'pr', 'c', 's', 'g', 'k', 'x', 'f', 'n', 'p1', 'Hill', 'new');

/** Well-aimed values and anything at all, nested. */
const value: fc.Arbitrary<unknown> = fc.oneof(
  { arbitrary: ID, weight: 4 },
  { arbitrary: fc.constantFrom(DAY, '2026-10-31', '', '08:30', 'done', 'cancel', START + 60_000, -1, 0, 2.5, 1e300, true, false, null), weight: 3 },
  { arbitrary: fc.array(fc.oneof(ID, fc.record({ pid: ID, n: fc.integer(), id: ID, text: fc.string(), uid: ID, mins: fc.integer() }))), weight: 1 },
  { arbitrary: fc.dictionary(fc.constantFrom('goat', 'sheep', '__proto__', 'constructor', 'name', 'size', 'mins', 'am', 'log'), fc.anything()), weight: 1 },
  { arbitrary: fc.anything(), weight: 2 },
);

/** Property runs take seconds; a loaded machine must not fail them on time alone. */
const FUZZ_TIMEOUT_MS = 60_000;

/** Fields that name the record a kind works on: nearly always one of the seeded ids. */
const ID_FIELDS: ReadonlySet<string> = new Set(['id', 'eid', 'pid', 'rid', 'fid', 'jid', 'gid', 'cid', 'sid', 'key', 'loc', 'date', 'photo', 'from']);
const idValue = fc.oneof({ arbitrary: ID, weight: 6 }, { arbitrary: fc.constantFrom(DAY, 'Hill', 'p1'), weight: 3 }, { arbitrary: value, weight: 1 });

const randomEvent = fc.constantFrom(...DOMAIN_KINDS).chain((kind) => {
  const fields = KIND_FIELDS[kind]!;
  return fc.record({
    kind: fc.constant(kind),
    data: fc.record(Object.fromEntries(fields.map((f) => [f, ID_FIELDS.has(f) ? idValue : value])), {
      requiredKeys: fields.filter((f) => ID_FIELDS.has(f)),
    }),
    dev: fc.constantFrom('pc', 'h1', 'h2', 'stranger'),
    gap: fc.nat(26 * 60),
  });
});


function toEvents(items: { kind: string; data: Record<string, unknown>; dev: string; gap: number }[]): LogEvent[] {
  let t = START + 2 * 60_000;
  return items.map(({ kind, data, dev, gap }, i) => {
    t += gap * 60_000;
    return { id: `z${String(i).padStart(3, '0')}`, at: new Date(t).toISOString(), dev, kind, data };
  });
}

describe('random and ill-typed event data', () => {
  test('no reducer case throws or changes the (frozen) event data', () => {
    fc.assert(fc.property(fc.array(randomEvent, { maxLength: 25 }), (items) => {
      const state = rebuildState(SEED);
      for (const event of toEvents(items)) {
        const frozen = deepFreeze(event);
        const copy = structuredClone(frozen);
        state.log.push(frozen);
        expect(() => KIND_HANDLERS.get(frozen.kind)!(state, frozen.data, frozen)).not.toThrow();
        expect(frozen).toEqual(copy);
      }
    }), { numRuns: 1500 });
  }, FUZZ_TIMEOUT_MS);

  test('appending events one by one gives the state a full rebuild gives', () => {
    fc.assert(fc.property(fc.array(randomEvent, { maxLength: 25 }), (items) => {
      const events = [...SEED, ...toEvents(items)];
      let state = rebuildState([]);
      for (const event of events) state = applyNewEvents(state, [event]);
      expect(state).toEqual(rebuildState(events));
    }), { numRuns: 300 });
  }, FUZZ_TIMEOUT_MS);
});
