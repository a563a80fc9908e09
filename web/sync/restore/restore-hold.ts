// The restore waiting on this device (local storage), and the kept restores still to be sent.
import { readKeyQuietly, removeKeyQuietly, writeKey, writeKeyQuietly } from '../../core/store/local-storage';

export const RESTORE_HOLD_KEY = 'wbq-restore-hold';
export const PUSH_EXTRA_KEY = 'wbq-push-extra';
export const MAX_PUSH_ENTRIES = 20;

export interface RestoreHold {
  mark: string;
  n: number;
  from: string;
  at: string;
  /** SHA-256 (hex) of the restored ids in file order, one per line; absent on holds made before it. */
  sum?: string;
}

export interface RestorePush {
  mark: string;
  n: number;
  sent: number;
  farm: string;
}

function parsed(key: string): unknown {
  try {
    return JSON.parse(readKeyQuietly(key) ?? 'null');
  } catch {
    return null;
  }
}

export function restoreHold(): RestoreHold | null {
  const v = parsed(RESTORE_HOLD_KEY);
  if (!v || typeof v !== 'object') return null;
  const h = v as Record<string, unknown>;
  if (typeof h.mark !== 'string' || h.mark === '') return null;
  const n = typeof h.n === 'number' && Number.isInteger(h.n) && h.n >= 0 ? h.n : 0;
  return {
    mark: h.mark,
    n,
    from: typeof h.from === 'string' ? h.from : '',
    at: typeof h.at === 'string' ? h.at : '',
    ...(typeof h.sum === 'string' ? { sum: h.sum } : {}),
  };
}

/** Stores the hold; a refusal throws (nothing may be merged without it). */
export function storeHold(hold: RestoreHold): void {
  writeKey(RESTORE_HOLD_KEY, JSON.stringify(hold));
}

export function dropHold(): void {
  removeKeyQuietly(RESTORE_HOLD_KEY);
}

export function restorePushes(): RestorePush[] {
  const v = parsed(PUSH_EXTRA_KEY);
  if (!Array.isArray(v)) return [];
  return v.flatMap((e): RestorePush[] => {
    if (!e || typeof e !== 'object' || typeof e.mark !== 'string') return [];
    const num = (x: unknown): number => (typeof x === 'number' && Number.isFinite(x) && x >= 0 ? Math.floor(x) : 0);
    return [{ mark: e.mark, n: num(e.n), sent: num(e.sent), farm: typeof e.farm === 'string' ? e.farm : '' }];
  });
}

export function storePushes(list: readonly RestorePush[]): void {
  writeKeyQuietly(PUSH_EXTRA_KEY, JSON.stringify(list.slice(-MAX_PUSH_ENTRIES)));
}
