// The ids of this device's events that the relay has: one list per farm and join time in the
// indexed database `barnlow-sync`, or in the sync settings when that database can't be written.
import { troubleLog } from '../../core/kit/trouble-log';
import type { SyncConfig } from '../relay/config';

const DB_NAME = 'barnlow-sync';
const STORE = 'kv';

interface SentSet {
  key: string;
  ids: Set<string>;
  /** The size last written (-1: never). */
  written: number;
  lastWriteOk: boolean;
}

let held: SentSet | null = null;
let opening: Promise<IDBDatabase> | null = null;

export function sentKey(config: Pick<SyncConfig, 'farm' | 'joined'>): string {
  return `pushed|${config.farm}|${config.joined}`;
}

function openDb(): Promise<IDBDatabase> {
  opening ??= new Promise<IDBDatabase>((resolve, reject) => {
    if (typeof indexedDB === 'undefined') throw new Error('no indexed database here');
    const req = indexedDB.open(DB_NAME, 1);
    req.onupgradeneeded = () => {
      if (!req.result.objectStoreNames.contains(STORE)) req.result.createObjectStore(STORE);
    };
    req.onsuccess = () => resolve(req.result);
    req.onerror = () => reject(req.error ?? new Error('indexed database refused'));
  });
  opening.catch(() => (opening = null));
  return opening;
}

async function withStore<T>(mode: IDBTransactionMode, job: (store: IDBObjectStore) => IDBRequest): Promise<T> {
  const db = await openDb();
  return new Promise<T>((resolve, reject) => {
    const tx = db.transaction(STORE, mode);
    const req = job(tx.objectStore(STORE));
    tx.oncomplete = () => resolve(req.result as T);
    tx.onerror = () => reject(tx.error ?? new Error('indexed database failed'));
    tx.onabort = () => reject(tx.error ?? new Error('indexed database aborted'));
  });
}

function idsOf(value: unknown): string[] {
  return Array.isArray(value) ? value.filter((v): v is string => typeof v === 'string') : [];
}

/** The set of the config's farm and join time, with the config's own `pushed` added. */
export async function loadSentIds(config: SyncConfig): Promise<Set<string>> {
  const key = sentKey(config);
  const extra = idsOf(config.pushed);
  if (held?.key === key) {
    for (const id of extra) held.ids.add(id);
    return held.ids;
  }
  let stored: string[] = [];
  try {
    stored = idsOf(await withStore<unknown>('readonly', (s) => s.get(key)));
  } catch {
    // unreadable counts as none
  }
  held = { key, ids: new Set([...stored, ...extra]), written: -1, lastWriteOk: true };
  return held.ids;
}

/** The set in memory when it belongs to this config, else null (not loaded yet). */
export function heldSentIds(config: Pick<SyncConfig, 'farm' | 'joined'>): Set<string> | null {
  return held?.key === sentKey(config) ? held.ids : null;
}

/**
 * Writes the set when it changed since the last write (or that write failed). Answers what the
 * config's `pushed` keeps: nothing once written, the whole list when the database refused it.
 */
export async function saveSentIds(): Promise<string[]> {
  const set = held;
  if (!set) return [];
  if (set.ids.size === set.written && set.lastWriteOk) return [];
  const list = [...set.ids];
  try {
    await withStore('readwrite', (s) => s.put(list, set.key));
    set.written = list.length;
    set.lastWriteOk = true;
    return [];
  } catch (err) {
    if (set.lastWriteOk) {
      const message = err instanceof Error ? err.message : String(err);
      troubleLog(`sync: the sent-list couldn't go in the big store - kept in the settings (${message})`);
    }
    set.written = list.length;
    set.lastWriteOk = false;
    return list;
  }
}

/** Forgets the set in memory (tests, and a device that starts afresh). */
export function dropHeldSentIds(): void {
  held = null;
}
