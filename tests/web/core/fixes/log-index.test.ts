import { describe, expect, test } from 'vitest';
import type { LogEvent } from '../../../../web/core/log/event';
import { logIndex, seedLogIndex } from '../../../../web/core/fixes/log-index';
import { IdMap } from '../../../../web/core/log/id-map';

const ev = (id: string, kind: string, data: Record<string, unknown> = {}): LogEvent =>
  ({ id, at: '2026-05-01T10:00:00.000Z', dev: 'pc1', kind, data });

function sampleLog(): LogEvent[] {
  return [
    ev('a1', 'treat', { tid: 't1' }), ev('a2', 'weight', { uid: 'u1' }), ev('a3', 'treat', { tid: 't1' }),
    ev('a4', 'treat', { tid: 't2' }), ev('a5', 'treat', { tid: 7 }), ev('a6', 'treat', {}),
    ev('a9', 'health', { hid: 'h1' }), ev('a10', 'health', { hid: true }), ev('a11', 'health', { hid: 'h1' }),
  ];
}

function byIdOf(log: readonly LogEvent[]): IdMap<LogEvent> {
  const byId = new IdMap<LogEvent>();
  for (const e of log) byId.set(e.id, e);
  return byId;
}

/** What a lookup can see: each id's event and each treatment's series, as plain data. */
function lookups(log: LogEvent[]) {
  const index = logIndex(log);
  return {
    ids: [...index.byId.entries()].sort(([a], [b]) => a.localeCompare(b)),
    series: [...index.byTid.entries()].sort(([a], [b]) => a.localeCompare(b)),
    health: [...index.byHid.entries()].sort(([a], [b]) => a.localeCompare(b)),
  };
}

describe('the log index started from the ids loading built', () => {
  test('finds what an index built over the log finds, before and after an append', () => {
    const seeded = sampleLog();
    seedLogIndex(seeded, byIdOf(seeded));
    const built = sampleLog();
    expect(lookups(seeded)).toEqual(lookups(built));
    for (const log of [seeded, built]) log.push(ev('a7', 'treat', { tid: 't2' }), ev('a8', 'eggs'));
    expect(lookups(seeded)).toEqual(lookups(built));
    expect(logIndex(seeded).byTid.get('t2')!.map((e) => e.id)).toEqual(['a4', 'a7']);
    expect([...logIndex(seeded).byHid].map(([hid, list]) => [hid, list.map((e) => e.id)])).toEqual([['h1', ['a9', 'a11']]]);
  });

  test('a log with a repeated id indexes itself: the later event answers', () => {
    const log = [...sampleLog(), ev('a2', 'weight', { uid: 'u2' })];
    seedLogIndex(log, byIdOf(log.slice(0, -1)));
    expect(logIndex(log).byId.get('a2')!.data.uid).toBe('u2');
    expect(logIndex(log).byTid.get('t1')!.map((e) => e.id)).toEqual(['a1', 'a3']);
  });
});
