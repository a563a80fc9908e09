// The stays and grass checks of every paddock, by paddock key, oldest first; built once per state.
import type { AppState } from '../../core/state/app-state';
import type { GrassCheck, Graze } from '../../core/state/types/pastures';
import { perState } from '../../core/state/per-state';
import { paddockKey } from './measure';

function byDateThenAt<T extends { date: string; at: string }>(a: T, b: T): number {
  return a.date < b.date ? -1 : a.date > b.date ? 1 : a.at < b.at ? -1 : a.at > b.at ? 1 : 0;
}

function grouped<T extends { loc: string; date: string; at: string }>(records: Iterable<T>): Map<string, T[]> {
  const index = new Map<string, T[]>();
  for (const r of records) {
    const key = paddockKey(r.loc);
    const list = index.get(key);
    if (list) list.push(r);
    else index.set(key, [r]);
  }
  for (const list of index.values()) list.sort(byDateThenAt);
  return index;
}

export const grazesByPaddock = perState((state: AppState): Map<string, Graze[]> => grouped(state.grazes.values()));
export const checksByPaddock = perState((state: AppState): Map<string, GrassCheck[]> => grouped(state.grassChecks.values()));
