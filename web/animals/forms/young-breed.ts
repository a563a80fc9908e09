// The breed a newborn takes from its dam and sire.
import { asText, isRecord } from '../../core/state/event-data';
import type { Unit } from '../../core/state/unit-types';

export interface MixEntry {
  breed: string;
  side: 'dam' | 'sire';
}

export type YoungBreed = { breed: string } | { breed: 'Mixed'; breedMix: MixEntry[] } | null;

const MAX_ENTRIES = 4;

type Parent = Pick<Unit, 'breed' | 'breedMix'>;

const mixOf = (unit: Parent): unknown[] => (Array.isArray(unit.breedMix) ? unit.breedMix : []);

/** The parent's breed; it counts only when the parent has no breed mix. */
function plainBreed(unit: Parent | null | undefined): string {
  if (!unit || mixOf(unit).length > 0) return '';
  return asText(unit.breed).trim();
}

/** The parent's side of the list: its mix entries, else its breed; "Mixed" and repeats dropped. */
function sideEntries(unit: Parent, side: MixEntry['side']): MixEntry[] {
  const names = mixOf(unit).length > 0
    ? mixOf(unit).map((part) => (isRecord(part) ? asText(part.breed).trim() : ''))
    : [asText(unit.breed).trim()];
  const seen = new Set<string>();
  const out: MixEntry[] = [];
  for (const name of names) {
    const key = name.toLowerCase();
    if (name === '' || key === 'mixed' || seen.has(key)) continue;
    seen.add(key);
    out.push({ breed: name, side });
  }
  return out;
}

export function youngBreed(dam: Parent, sire?: Parent | null): YoungBreed {
  const damBreed = plainBreed(dam);
  if (!sire) return damBreed ? { breed: damBreed } : null;
  const sireBreed = plainBreed(sire);
  if (damBreed && sireBreed && damBreed.toLowerCase() === sireBreed.toLowerCase()) return { breed: damBreed };
  const entries = [...sideEntries(dam, 'dam'), ...sideEntries(sire, 'sire')].slice(0, MAX_ENTRIES);
  if (entries.length >= 2) return { breed: 'Mixed', breedMix: entries };
  return entries.length === 1 ? { breed: entries[0]!.breed } : null;
}
