// Which of the farm's records each animal on the papers may be, and which species the papers are of.
import type { AppState } from '../../core/state/app-state';
import type { Unit } from '../../core/state/unit-types';
import { bearsLiveYoung, SPECIES_IDS, speciesPack } from '../species';
import type { ImportedAnimal, MatchRow, PedigreeImport } from './import-types';

const key = (text: unknown): string => (typeof text === 'string' ? text.trim().toLowerCase() : '');

/** The farm's animals of a species, found by tag and by name (lower case), indexed once per call. */
export interface MatchIndex {
  byTag: Map<string, Unit[]>;
  byName: Map<string, Unit[]>;
}

function push(map: Map<string, Unit[]>, k: string, unit: Unit): void {
  if (k === '') return;
  const list = map.get(k);
  if (list) list.push(unit);
  else map.set(k, [unit]);
}

export function matchIndex(state: AppState, species: string): MatchIndex {
  const index: MatchIndex = { byTag: new Map(), byName: new Map() };
  for (const unit of state.units.values()) {
    if (unit.removedAt || unit.kind !== 'animal' || unit.species !== species) continue;
    push(index.byTag, key(unit.tag), unit);
    push(index.byName, key(unit.name), unit);
  }
  return index;
}

/** The records the animal may be: same species, a sex that fits, and its id as their tag or its name as theirs. */
export function matchCandidates(index: MatchIndex, a: ImportedAnimal): string[] {
  const found = new Set<Unit>();
  const names = [key(a.name), a.name.trim() && a.prefix.trim() ? key(`${a.prefix.trim()} ${a.name.trim()}`) : ''];
  for (const unit of index.byTag.get(key(a.id)) ?? []) found.add(unit);
  for (const name of names) for (const unit of index.byName.get(name) ?? []) found.add(unit);
  return [...found].filter((unit) => a.sex === 'U' || unit.sex === 'U' || unit.sex === a.sex).map((unit) => unit.uid);
}

/** Each animal with its candidates; one candidate is taken as its match. */
export function matchPedigree(state: AppState, doc: PedigreeImport, species: string): MatchRow[] {
  const index = matchIndex(state, species);
  return doc.animals.map((a) => {
    const candidates = matchCandidates(index, a);
    return {
      a,
      match: candidates.length === 1 ? candidates[0]! : null,
      ours: a.gen === 0,
      candidates,
      note: candidates.length > 1 ? `${candidates.length} animals in Barnlow could be this one - pick it.` : '',
    };
  });
}

/** The species that bear live young, in the packs' order. */
export function liveYoungSpecies(): string[] {
  return SPECIES_IDS.filter((id) => bearsLiveYoung(speciesPack(id)));
}

/**
 * The species of the first farm record named or tagged as an animal on the papers; else the
 * live-young species the farm has most animals of; else rabbit.
 */
export function guessImportSpecies(state: AppState, doc: PedigreeImport): string {
  const live = new Set(liveYoungSpecies());
  const onPapers = new Set(doc.animals.flatMap((a) => [key(a.name), key(a.id)]).filter((k) => k !== ''));
  const counts = new Map<string, number>();
  for (const unit of state.units.values()) {
    if (unit.removedAt || !live.has(unit.species)) continue;
    if (onPapers.has(key(unit.name)) || onPapers.has(key(unit.tag))) return unit.species;
    if (unit.kind === 'animal') counts.set(unit.species, (counts.get(unit.species) ?? 0) + 1);
  }
  let best = 'rabbit';
  let most = 0;
  for (const species of live) {
    const n = counts.get(species) ?? 0;
    if (n > most) [best, most] = [species, n];
  }
  return best;
}
