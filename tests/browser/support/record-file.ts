import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import type { LogEvent } from '../../../web/core/log/event';

/**
 * Makes the lines of a test farm's record file: ids "<prefix>-0001", "<prefix>-0002"… and times a
 * minute apart after `start`, unless a line is given its own device or time.
 */
export function lineMaker(prefix: string, start: string) {
  let n = 0;
  return (kind: string, data: Record<string, unknown>, dev = 'pc-fixture', at?: string): string => {
    n += 1;
    const id = `${prefix}-${String(n).padStart(4, '0')}`;
    return JSON.stringify({ id, at: at ?? new Date(Date.parse(start) + n * 60_000).toISOString(), dev, kind, data });
  };
}

/** The records in a data folder's record file, in file order. */
export function recordsIn(dataFolder: string): LogEvent[] {
  return readFileSync(join(dataFolder, 'barnlow-log.jsonl'), 'utf8').trim().split('\n').map((l) => JSON.parse(l) as LogEvent);
}

/** Today's date on this machine's calendar, as a page left on the real clock reads it. */
export function localDate(): string {
  const now = new Date();
  return `${now.getFullYear()}-${String(now.getMonth() + 1).padStart(2, '0')}-${String(now.getDate()).padStart(2, '0')}`;
}

/**
 * The snapshot of the month before `today` (YYYY-MM-DD) as a record line: with it on file, the
 * monthly snapshot the pages take 15 s after start writes nothing, so a test that counts lines
 * never meets it however slowly the machine runs. A snapshot counts only from a parent device:
 * on a farm whose device list has a parent, `dev` is one of them.
 */
export function lastMonthSnapshotLine(today: string = localDate(), dev = 'pc-fixture'): string {
  const [year, month] = today.split('-').map(Number) as [number, number];
  const last = month === 1 ? `${year - 1}-12` : `${year}-${String(month - 1).padStart(2, '0')}`;
  return JSON.stringify({ id: `snap-${last}`, at: `${today.slice(0, 8)}01T00:00:00.000Z`, dev, kind: 'snapshot', data: { month: last, data: {} } });
}
