// This device's sync settings, kept in the web view's local storage under `wbq-sync`.
import { readKeyQuietly, removeKeyQuietly, writeKeyQuietly } from '../../core/store/local-storage';
import { DEFAULT_URL, onFormerHost } from './endpoints';

export const SYNC_CONFIG_KEY = 'wbq-sync';

export interface SyncConfig {
  url: string;
  farm: string;
  key: string;
  name: string;
  lastSeq: number;
  pushed: string[];
  joined: string;
  acked?: string[];
  delSent?: string[];
  healed?: number;
}

/** The stored config, or null while sync is off (missing, unreadable, or without farm id or key). */
export function syncConfig(): SyncConfig | null {
  const text = readKeyQuietly(SYNC_CONFIG_KEY);
  if (text === null) return null;
  let config: unknown;
  try {
    config = JSON.parse(text);
  } catch {
    return null;
  }
  if (!config || typeof config !== 'object') return null;
  const c = config as SyncConfig;
  if (typeof c.farm !== 'string' || !c.farm || typeof c.key !== 'string' || !c.key) return null;
  if (typeof c.url === 'string' && onFormerHost(c.url)) {
    c.url = DEFAULT_URL;
    saveSyncConfig(c);
  }
  return c;
}

/** Stores the config, or removes it for null; a storage failure is ignored. */
export function saveSyncConfig(config: SyncConfig | null): void {
  if (config === null) removeKeyQuietly(SYNC_CONFIG_KEY);
  else writeKeyQuietly(SYNC_CONFIG_KEY, JSON.stringify(config));
}
