import fc from 'fast-check';
import { describe, expect, test } from 'vitest';
import { createIdMaker } from '../../../web/core/log/make-id';
import { asLogEvent, eventLine, parseLogText, type LogEvent } from '../../../web/core/log/event';
import { sortEvents } from '../../../web/core/log/sort-events';
import { rebuildState } from '../../../web/core/log/rebuild-state';
import { emptyState } from '../../../web/core/state/app-state';
import { KIND_HANDLERS } from '../../../web/core/records';
import { KIND_RULES } from '../../../web/core/authority/kind-rules';

const ev = (id: string, at: string, kind = 'x.y', data: Record<string, unknown> = {}, dev = 'dev-a'): LogEvent =>
  ({ id, at, dev, kind, data });

describe('event ids', () => {
  test('time, device prefix, padded counter and random part; counter wraps at 1,000,000', () => {
    let t = 1_780_000_000_000;
    const make = createIdMaker({ now: () => t, random: () => 0.123456789 });
    const first = make('abcdefgh');
    expect(first).toBe(`${t.toString(36)}-abcdef-0001-${(0.123456789).toString(36).slice(2, 6)}`);
    expect(make('ab').split('-')[1]).toBe('ab');
    const ids = Array.from({ length: 40 }, () => make('dev'));
    expect(sortEvents(ids.map((id) => ev(id, 'same'))).map((e) => e.id)).toEqual(ids);
    for (let i = 42; i < 999_998; i++) make('d');
    expect(make('d').split('-')[2]).toBe((999_999).toString(36));
    expect(make('d').split('-')[2]).toBe('0000');
    t += 1;
    expect(make('d').split('-')[2]).toBe('0001');
  }, 60_000);
});

describe('replay order', () => {
  test('by at, then id, as plain text; equal pairs keep input order; input untouched', () => {
    const a = ev('b', '2026-01-01T00:00:00.000Z', 'k1');
    const b = ev('a', '2026-01-01T00:00:00.000Z', 'k2');
    const c = ev('a', '2025-12-31T23:59:59.999Z', 'k3');
    const d = ev('a', '2026-01-01T00:00:00.000Z', 'k4');
    const input = [a, b, c, d];
    expect(sortEvents(input)).toEqual([c, b, d, a]);
    expect(input).toEqual([a, b, c, d]);
    expect(sortEvents([ev('Z', 't'), ev('a', 't'), ev('_', 't')]).map((e) => e.id)).toEqual(['Z', '_', 'a']);
  });

  test('a log mostly in order, with late and repeated events, sorts as a stable sort of the whole', () => {
    const stamp = fc.tuple(fc.constantFrom('t1', 't2', 't3', 't4'), fc.constantFrom('a', 'b', 'c'), fc.nat(9));
    fc.assert(fc.property(fc.array(stamp, { maxLength: 40 }), (stamps) => {
      // Mostly rising times, as a log is written; the property's own values make the late ones.
      const input = stamps.map(([at, id, n], i) => ev(id, n < 7 ? `t${String(i).padStart(2, '0')}` : at, 'x.y', { n: i }));
      const want = input.slice().sort((x, y) => (x.at < y.at ? -1 : x.at > y.at ? 1 : x.id < y.id ? -1 : x.id > y.id ? 1 : 0));
      const copy = input.slice();
      expect(sortEvents(input)).toEqual(want);
      expect(input).toEqual(copy);
    }), { numRuns: 500 });
  });
});

describe('reading the record log', () => {
  test('garbage lines and JSON that is not an event are counted as unreadable, never applied', () => {
    const good = ev('1', '2026-01-01T00:00:00.000Z', 'farm.set', { name: 'A' });
    const text = [
      eventLine(good), '{"id":"2"', 'not json', '42', '[1,2]', 'null', '"text"',
      '{"id":3,"kind":"x","at":"t"}', '{"id":"4","at":"t"}', '{"id":"5","kind":"x","at":7}', '',
      '{"id":"6","at":"t","kind":"x","data":[1]}', '{"id":"7","at":"t","dev":9,"kind":"x"}',
    ].join('\n');
    const parsed = parseLogText(text);
    expect(parsed.unreadable).toBe(9);
    expect(parsed.events.map((e) => e.id)).toEqual(['1', '6', '7']);
    expect(parsed.events[1]?.data).toEqual({});
    expect(parsed.events[2]?.dev).toBe('');
    expect(asLogEvent(JSON.parse(eventLine(good)))).toEqual(good);
    expect(eventLine(good)).toBe('{"id":"1","at":"2026-01-01T00:00:00.000Z","dev":"dev-a","kind":"farm.set","data":{"name":"A"}}');
  });

  test('white space around a line is passed over, a line of white space is blank', () => {
    const line = eventLine(ev('1', '2026-01-01T00:00:00.000Z', 'farm.set', { name: 'A' }));
    const parsed = parseLogText([` ${line}\r`, '\u00a0\t', `\ufeff${line}\u00a0`, ' \r', `\u2028{"id":2}`].join('\n'));
    expect(parsed.events.map((e) => e.id)).toEqual(['1', '1']);
    expect(parsed.unreadable).toBe(1);
  });
});

describe('farm state', () => {
  test('emptyState gives fresh containers every call', () => {
    const one = emptyState();
    const two = emptyState();
    one.units.set('u', {} as never);
    one.weights.push({} as never);
    one.farm.regions.push('x');
    one.farm.alertDefaults.big.push('2d');
    one.voided.add('v');
    expect(two.units.size).toBe(0);
    expect(two.weights).toEqual([]);
    expect(two.farm.regions).toEqual([]);
    expect(two.farm.alertDefaults.big).toEqual(['10d', '3d', '1d']);
    expect(two.voided.size).toBe(0);
    expect(two.terms).toBeUndefined();
  });

  test('an empty log rebuilds to the empty state', () => {
    expect(rebuildState([])).toEqual(emptyState());
  });

  test('every reducer case has an authority rule', () => {
    for (const kind of KIND_HANDLERS.keys()) expect(KIND_RULES.has(kind), kind).toBe(true);
    // and every rule belongs to a kind the reducers handle, or to the void the replay itself applies:
    // no rule is left for a kind that is gone.
    for (const kind of KIND_RULES.keys()) expect(KIND_HANDLERS.has(kind) || kind === 'rec.void', kind).toBe(true);
  });
});

describe('damage left by a power failure', () => {
  const line = (id: string) => JSON.stringify({ id, at: '2026-05-01T10:00:00.000Z', dev: 'pc', kind: 'farm.set', data: { name: id } });
  const NUL = '\0'.repeat(64);

  test.each([
    ['zeroed bytes where a line was, then a later line', `${line('a')}\n${NUL}${line('c')}\n`, ['a', 'c'], 0],
    ['a cut line, zeroed bytes, then a later line', `${line('a')}\n${line('b').slice(0, 30)}${NUL}${line('c')}\n`, ['a', 'c'], 1],
    ['zeroed bytes at the end', `${line('a')}\n${NUL}`, ['a'], 0],
    ['zeroed bytes inside a line', `${line('a').slice(0, 20)}${NUL}${line('a').slice(20)}\n${line('c')}\n`, ['c'], 1],
    ['two zeroed runs inside one line', `${line('a').slice(0, 20)}${NUL}${line('a').slice(20, 40)}${NUL}${line('a').slice(40)}\n`, [], 1],
    ['zeroed bytes inside a line and a damaged line after it', `${line('a').slice(0, 20)}${NUL}${line('a').slice(20)}\nnot json {\n`, [], 2],
  ])('%s loses only the damaged line', (_case, text, ids, unreadable) => {
    const parsed = parseLogText(text);
    expect(parsed.events.map((e) => e.id)).toEqual(ids);
    expect(parsed.unreadable).toBe(unreadable);
  });
});
