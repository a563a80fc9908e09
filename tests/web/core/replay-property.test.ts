import fc from 'fast-check';
import { describe, expect, test } from 'vitest';
import type { LogEvent } from '../../../web/core/log/event';
import { applyNewEvents, rebuildState } from '../../../web/core/log/rebuild-state';

const DEVS = ['pc', 'mom', 'h1', 'h2'];
const START = Date.parse('2026-10-28T00:00:00.000Z'); // the log runs across the cut-off

const dev = fc.constantFrom(...DEVS);
const kindData = fc.oneof(
  fc.record({ kind: fc.constant('device.set'), data: fc.record({ dev, kind: fc.constantFrom('pc', 'phone'), parent: fc.boolean(), retired: fc.boolean(), treat: fc.boolean(), name: fc.string() }, { requiredKeys: ['dev'] }) }),
  fc.record({ kind: fc.constant('farm.set'), data: fc.record({ name: fc.string(), feedModes: fc.record({ log: fc.boolean() }), customBreeds: fc.dictionary(fc.string(), fc.array(fc.string())) }, { requiredKeys: [] }) }),
  fc.record({ kind: fc.constant('terms.ok'), data: fc.record({ v: fc.integer(), by: fc.string() }) }),
  fc.record({ kind: fc.constant('sitter.link'), data: fc.record({ sid: fc.constantFrom('aaaaaaaaaaaaaaaa', 'bbbbbbbbbbbbbbbbbb'), secret: fc.string(), stopped: fc.boolean() }, { requiredKeys: ['sid'] }) }),
  fc.record({ kind: fc.constant('change.req'), data: fc.record({ rid: fc.constantFrom('r1', 'r2'), target: fc.string(), data: fc.object() }) }),
  fc.record({ kind: fc.constant('change.decide'), data: fc.record({ rid: fc.constantFrom('r1', 'r2'), ok: fc.boolean() }) }),
  fc.record({ kind: fc.constantFrom('weight', 'treat', 'money.set', 'dated'), data: fc.record({ tid: fc.constantFrom('t1', 't2'), mid: fc.constantFrom('treat-t1', 'm1'), d: fc.record({ mid: fc.constant('m1') }) }) }),
  fc.record({ kind: fc.constant('rec.void'), data: fc.record({ target: fc.nat(60), undo: fc.boolean() }) }),
);

/** A log made in order: times never go back, ids rise within a time. */
const log = fc.array(fc.tuple(kindData, dev, fc.nat(3 * 60)), { maxLength: 60 }).map((items) => {
  let t = START;
  return items.map(([{ kind, data }, by, gapMin], i): LogEvent => {
    t += gapMin * 60_000;
    const id = `e${String(i).padStart(3, '0')}`;
    const eventData = kind === 'rec.void'
      ? { id: `e${String((data as { target: number }).target).padStart(3, '0')}`, ...((data as { undo: boolean }).undo ? { undo: true } : {}) }
      : data;
    return { id, at: new Date(t).toISOString(), dev: by, kind, data: eventData as Record<string, unknown> };
  });
});

/** Kinds whose later events change what earlier voids decide: devices, money entries and their sources. */
const CHANGES_VOIDS: ReadonlySet<string> = new Set(['device.set', 'money.set', 'treat', 'dated']);

describe('replay properties', () => {
  // Voids are decided in full rebuilds only, so for the two to agree a local
  // log voids only events already made, and neither its device list nor the
  // money entries that a void cascades to (nor their treatments and dated
  // records) change once the first void is made.
  test('appending events one by one gives the same state as a full rebuild', () => {
    fc.assert(fc.property(log, (made) => {
      const firstVoid = made.findIndex((e) => e.kind === 'rec.void');
      const events = made.map((e, i) => {
        if (firstVoid >= 0 && i > firstVoid && CHANGES_VOIDS.has(e.kind)) return { ...e, kind: 'weight' };
        if (e.kind === 'rec.void' && String(e.data.id) >= e.id) return { ...e, data: { ...e.data, id: made[Math.max(0, i - 1)]!.id } };
        return e;
      });
      let state = rebuildState([]);
      for (const e of events) state = applyNewEvents(state, [e]);
      expect(state).toEqual(rebuildState(events));
    }), { numRuns: 300 });
  });

  test('the input order of a log never changes the rebuilt state', () => {
    fc.assert(fc.property(log.chain((events) => fc.tuple(fc.constant(events), fc.shuffledSubarray(events, { minLength: events.length }))), ([events, shuffledEvents]) => {
      expect(rebuildState(shuffledEvents)).toEqual(rebuildState(events));
    }), { numRuns: 300 });
  });
});
