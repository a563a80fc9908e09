// The histories a printed record reads, indexed once per farm state by animal.
import { notRemoved } from '../../core/queries';
import type { AppState } from '../../core/state/app-state';
import { perState } from '../../core/state/per-state';
import type { Birth, Breeding } from '../../core/state/types/breeding';
import type { MilkRecord } from '../../core/state/types/production';
import type { Unit } from '../../core/state/unit-types';

export interface RecordIndex {
  /** Breedings by dam and by sire. */
  breedings: Map<string, Breeding[]>;
  /** Births by dam and by sire. */
  births: Map<string, Birth[]>;
  milk: Map<string, MilkRecord[]>;
  /** Units not removed, by dam and by sire. */
  offspring: Map<string, Unit[]>;
}

function add<T>(index: Map<string, T[]>, key: unknown, item: T): void {
  if (typeof key !== 'string' || key === '') return;
  const list = index.get(key);
  if (list) list.push(item);
  else index.set(key, [item]);
}

export const recordIndex = perState((state: AppState): RecordIndex => {
  const out: RecordIndex = { breedings: new Map(), births: new Map(), milk: new Map(), offspring: new Map() };
  for (const b of state.breedings.values()) {
    add(out.breedings, b.dam, b);
    if (b.sire !== b.dam) add(out.breedings, b.sire, b);
  }
  for (const b of state.births.values()) {
    add(out.births, b.dam, b);
    if (b.sire !== b.dam) add(out.births, b.sire, b);
  }
  for (const m of state.milk) add(out.milk, m.uid, m);
  for (const u of state.units.values()) {
    if (!notRemoved(u)) continue;
    add(out.offspring, u.dam, u);
    if (u.sire !== u.dam) add(out.offspring, u.sire, u);
  }
  return out;
});
