import { describe, expect, test } from 'vitest';
import { KIND_RULES } from '../../../../web/core/authority/kind-rules';
import { eventLine } from '../../../../web/core/log/event';
import { emptyState } from '../../../../web/core/state/app-state';
import { KIND_HANDLERS } from '../../../../web/core/records';
import { DOMAIN_KINDS } from './support/kinds';
import { after, ev, stateOf } from './support/replay';

describe('dispatch table', () => {
  test('every kind of these records has an authority rule and a reducer case', () => {
    expect(DOMAIN_KINDS.filter((kind) => !KIND_RULES.has(kind))).toEqual([]);
    expect(DOMAIN_KINDS.filter((kind) => !KIND_HANDLERS.has(kind))).toEqual([]);
  });

  test('every kind of the authority rule table has a reducer case; voids are decided by the replay itself', () => {
    const missing = [...KIND_RULES.keys()].filter((kind) => !KIND_HANDLERS.has(kind));
    expect(missing).toEqual(['rec.void']);
    expect([...KIND_HANDLERS.keys()].filter((kind) => !KIND_RULES.has(kind))).toEqual([]);
  });

  test('unknown and log-only kinds stay in the log and change nothing', () => {
    const events = ['shiny.new', 'restore.mark', 'update.ok', 'diag'].map((kind, i) => ev(kind, { id: 'x', photo: 'p' }, 'pc', after(i)));
    const state = stateOf(...events);
    expect(state.log.map(eventLine)).toEqual(events.map(eventLine));
    expect({ ...state, log: [] }).toEqual(emptyState());
  });
});
