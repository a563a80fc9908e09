import fc from 'fast-check';
import { expect, test } from 'vitest';
import type { LogEvent } from '../../../web/core/log/event';
import { rebuildState } from '../../../web/core/log/rebuild-state';
import { KIND_HANDLERS } from '../../../web/core/records';
import { deepFreeze } from '../../../web/animals/species/deep-freeze';
import { AT, randomEvent, SEED } from './support/random-events';

// Every reducer case, fed random and ill-typed data aimed at seeded records.
const randomKindEvent = randomEvent([...KIND_HANDLERS.keys()]);

test('no reducer case throws or changes its frozen event data', () => {
  fc.assert(
    fc.property(fc.array(randomKindEvent, { maxLength: 20 }), (items) => {
      const state = rebuildState(SEED);
      items.forEach((item, i) => {
        const event = deepFreeze<LogEvent>({ id: `z${i}`, at: AT, ...item });
        const copy = structuredClone(event);
        state.log.push(event);
        expect(() => KIND_HANDLERS.get(event.kind)!(state, event.data, event)).not.toThrow();
        expect(event).toEqual(copy);
      });
      expect(Object.prototype).not.toHaveProperty('u1');
    }),
    { numRuns: 1000 },
  );
}, 60_000);
