// The positions of a pedigree chart and their names.
import type { AppState } from '../../core/state/app-state';
import type { Unit } from '../../core/state/unit-types';
import { damOf, sireOf } from './parents';

export interface PedigreeSlot {
  /** Position code read upward from the animal: "S" the sire, "SD" the sire's dam. */
  path: string;
  /** The ancestor, or null when the position is unknown or its id is not among the units. */
  u: Unit | null;
  /** The animal one generation below, or null when that one is unknown. */
  childUid: string | null;
  side: 'sire' | 'dam';
}

/**
 * Every position to g generations, unknown ones included (2 + 4 + … + 2^g slots), each slot
 * followed by the slots above it: S, SS, SSS, …, SSD, …, SD, …, D, DS, ….
 */
export function pedigreeSlots(state: AppState, uid: string, g: number): PedigreeSlot[] {
  const out: PedigreeSlot[] = [];
  const walk = (child: Unit | null, path: string): void => {
    if (path.length >= g) return;
    for (const side of ['sire', 'dam'] as const) {
      const parentId = side === 'sire' ? sireOf(child) : damOf(child);
      const u = parentId === null ? null : (state.units.get(parentId) ?? null);
      const code = path + (side === 'sire' ? 'S' : 'D');
      out.push({ path: code, u, childUid: child?.uid ?? null, side });
      walk(u, code);
    }
  };
  walk(state.units.get(uid) ?? null, '');
  return out;
}

/** "S" reads "Sire", "SD" "Sire's dam", "DSS" "Dam's sire's sire"; "" reads "". */
export function pathWords(code: string): string {
  const words = [...code].filter((c) => c === 'S' || c === 'D').map((c) => (c === 'S' ? 'sire' : 'dam'));
  const text = words.map((w, i) => (i < words.length - 1 ? `${w}'s` : w)).join(' ');
  return text.charAt(0).toUpperCase() + text.slice(1);
}
