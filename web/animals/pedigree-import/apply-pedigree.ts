// The records a checked pedigree adds: the animals not yet in Barnlow, then the missing sire and
// dam links. A parent the farm already has is never changed.
import type { NewRecord } from '../../core/log/new-record';
import { breedCustom } from '../../core/records/animals/counts-and-entries';
import { unitAdd, unitEdit } from '../../core/records/animals/unit-records';
import type { AppState } from '../../core/state/app-state';
import type { ImportedAnimal, MatchRow } from './import-types';
import { importDisplayName } from './papers-text';

export interface PedigreeChanges {
  events: NewRecord[];
  added: number;
  linked: number;
  /** One line per parent left as the farm has it. */
  kept: string[];
}

const SIDES = [['S', 'sire'], ['D', 'dam']] as const;

function newAnimal(a: ImportedAnimal, uid: string, species: string, ours: boolean): NewRecord {
  return unitAdd({
    uid, kind: 'animal', species, status: ours ? 'active' : 'reference', sex: a.sex,
    name: a.name || a.id, tag: a.id !== a.name ? a.id : '', breed: a.breed, color: a.color, regNo: a.reg, gcNo: a.gc,
    legs: a.legs, ...(a.weight ? { papersWt: a.weight } : {}), breeder: a.prefix.replace(/['’]s$/i, '').trim(),
    birth: a.dob, acquired: ours ? a.acq : null,
  });
}

function parentName(state: AppState, uid: string): string {
  const unit = state.units.get(uid);
  return unit?.name || unit?.tag || 'another animal';
}

/** The events of the import, in one list for one append. */
export function applyPedigree(
  state: AppState, rows: readonly MatchRow[], species: string, newId: () => string, knownBreeds: readonly string[],
): PedigreeChanges {
  const events: NewRecord[] = [];
  const uidAt = new Map<string, string>();
  const breeds = new Set(knownBreeds.map((breed) => breed.toLowerCase()));
  let added = 0;
  for (const row of rows) {
    if (uidAt.has(row.a.pos)) continue;
    if (row.match) {
      uidAt.set(row.a.pos, row.match);
      continue;
    }
    const uid = newId();
    const breed = row.a.breed.trim();
    if (breed && !breeds.has(breed.toLowerCase())) {
      breeds.add(breed.toLowerCase());
      events.push(breedCustom({ species, name: breed }));
    }
    events.push(newAnimal(row.a, uid, species, row.ours));
    uidAt.set(row.a.pos, uid);
    added++;
  }
  let linked = 0;
  const kept: string[] = [];
  // A record picked for two places on the papers takes the links of the first.
  const linkedOnce = new Set<string>();
  for (const row of rows) {
    const uid = uidAt.get(row.a.pos)!;
    if (linkedOnce.has(uid)) continue;
    linkedOnce.add(uid);
    const record = row.match ? state.units.get(row.match) : undefined;
    const fields: Record<string, string> = {};
    for (const [letter, side] of SIDES) {
      const parent = uidAt.get(row.a.pos + letter);
      if (parent === undefined || parent === uid) continue;
      const current = record?.[side] ?? null;
      if (current && current !== parent) {
        kept.push(`${importDisplayName(row.a)}: Barnlow already has ${parentName(state, current)} as the ${side} - kept.`);
      } else if (current !== parent) {
        fields[side] = parent;
        linked++;
      }
    }
    if (Object.keys(fields).length > 0) events.push(unitEdit({ uid, fields }));
  }
  return { events, added, linked, kept };
}
