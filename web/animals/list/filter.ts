// Which records the Animals list shows: the filter kept while the pages run, its corrections, and
// the tests a record passes, in order.
import { breedText, notRemoved } from '../../core/queries/units';
import type { AppState } from '../../core/state/app-state';
import { asText } from '../../core/state/event-data';
import type { Unit } from '../../core/state/unit-types';
import { isInside } from '../../core/queries/place-list';

export interface AnimalFilter {
  /** A species id, or "all". */
  species: string;
  q: string;
  /** Sold, died, culled, missing… instead of active records. */
  archived: boolean;
  /** Processed records instead of active ones. */
  harvested: boolean;
  /** Growth mode: one flat list by average daily gain. */
  adg: boolean;
  /** A place path, or "" for every place. */
  loc: string;
}

/** The list's filter: in memory only, shared by every visit to the page. */
export const ANIMAL_FILTER: AnimalFilter = {
  species: 'all', q: '', archived: false, harvested: false, adg: false, loc: '',
};

/** Processed records are stored with this status. */
export const PROCESSED = 'butchered';

export const isProcessed = (u: Unit): boolean => notRemoved(u) && u.status === PROCESSED;

/**
 * Harvested goes off when the farm has no processed record left; a species without any record
 * left (whatever its status) goes back to "all".
 */
export function correctFilter(state: AppState, filter: AnimalFilter): void {
  let processed = false;
  let species = filter.species === 'all';
  for (const u of state.units.values()) {
    if (!notRemoved(u)) continue;
    if (u.status === PROCESSED) processed = true;
    if (u.species === filter.species) species = true;
  }
  if (!processed) filter.harvested = false;
  if (!species) filter.species = 'all';
}

function statusFits(u: Unit, filter: AnimalFilter): boolean {
  if (filter.harvested) return u.status === PROCESSED;
  if (filter.archived) return u.status !== 'active' && u.status !== PROCESSED;
  return u.status === 'active';
}

function searchText(u: Unit): string {
  return `${asText(u.name)} ${asText(u.tag)} ${breedText(u)} ${asText(u.subtype)}`.toLowerCase();
}

/** The records the list shows, in the farm's order. */
export function listedUnits(state: AppState, filter: AnimalFilter): Unit[] {
  const q = filter.q.toLowerCase();
  const out: Unit[] = [];
  for (const u of state.units.values()) {
    if (!notRemoved(u) || u.status === 'reference') continue;
    if (!statusFits(u, filter)) continue;
    if (filter.species !== 'all' && u.species !== filter.species) continue;
    if (filter.loc && !isInside(u.location, filter.loc)) continue;
    if (q && !searchText(u).includes(q)) continue;
    out.push(u);
  }
  return out;
}
