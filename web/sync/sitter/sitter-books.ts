// This device's notes on its sitter links: when each guide went up, which stops were sent, how many
// reported things were left out, and until when a wrong-PIN lock lasts. Never synced.
import { isRecord } from '../../core/state/event-data';
import { readKeyQuietly, writeKeyQuietly } from '../../core/store/local-storage';
import { clockNow } from '../../core/clock';

export const SIT_PUT_KEY = 'wbq-sit-put';
export const SIT_STOPPED_KEY = 'wbq-sit-stopped';
export const SIT_SKIPPED_KEY = 'wbq-sit-skipped';
export const SIT_LOCK_KEY = 'wbq-sit-lock';

export interface GuidePut {
  stamp: string;
  /** App-clock time of the upload, in ms. */
  at: number;
}

function readJson(key: string): unknown {
  const text = readKeyQuietly(key);
  if (text === null) return null;
  try {
    return JSON.parse(text) as unknown;
  } catch {
    return null;
  }
}

function numberMap(key: string): Record<string, number> {
  const value = readJson(key);
  const out: Record<string, number> = {};
  if (!isRecord(value)) return out;
  for (const [sid, n] of Object.entries(value)) if (typeof n === 'number' && Number.isFinite(n)) out[sid] = n;
  return out;
}

export function guidePut(sid: string): GuidePut | null {
  const all = readJson(SIT_PUT_KEY);
  const put = isRecord(all) ? all[sid] : null;
  if (!isRecord(put) || typeof put.stamp !== 'string' || typeof put.at !== 'number') return null;
  return { stamp: put.stamp, at: put.at };
}

export function noteGuidePut(sid: string, put: GuidePut): void {
  const all = readJson(SIT_PUT_KEY);
  writeKeyQuietly(SIT_PUT_KEY, JSON.stringify({ ...(isRecord(all) ? all : {}), [sid]: put }));
}

export function stopSent(sid: string): boolean {
  const list = readJson(SIT_STOPPED_KEY);
  return Array.isArray(list) && list.includes(sid);
}

export function noteStopSent(sid: string): void {
  const list = readJson(SIT_STOPPED_KEY);
  const sids = Array.isArray(list) ? list.filter((s): s is string => typeof s === 'string') : [];
  if (!sids.includes(sid)) writeKeyQuietly(SIT_STOPPED_KEY, JSON.stringify([...sids, sid]));
}

/** How many things this link's sitter sent were left out. */
export function skippedCount(sid: string): number {
  return numberMap(SIT_SKIPPED_KEY)[sid] ?? 0;
}

export function addSkipped(sid: string, n: number): void {
  if (n <= 0) return;
  const all = numberMap(SIT_SKIPPED_KEY);
  writeKeyQuietly(SIT_SKIPPED_KEY, JSON.stringify({ ...all, [sid]: (all[sid] ?? 0) + n }));
}

/** Notes the relay's wrong-PIN lock: seconds from now, 0 for none. */
export function noteLock(sid: string, seconds: number): void {
  const all = numberMap(SIT_LOCK_KEY);
  if (seconds > 0) all[sid] = clockNow() + seconds * 1000;
  else delete all[sid];
  writeKeyQuietly(SIT_LOCK_KEY, JSON.stringify(all));
}

/** When the link's wrong-PIN lock ends (ms), or 0 when there is none or it is past. */
export function sitterLockedUntil(sid: string): number {
  const until = numberMap(SIT_LOCK_KEY)[sid] ?? 0;
  return until > clockNow() ? until : 0;
}
