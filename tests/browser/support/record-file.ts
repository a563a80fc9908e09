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
