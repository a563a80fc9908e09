// Which animals a printout covers, and in which order.
import type { AppState } from '../../core/state/app-state';
import type { Unit } from '../../core/state/unit-types';
import { isInside } from '../../core/queries/place-list';
import type { PrintOptions } from './print-options';
import { speciesText } from './shown-values';

const natural = new Intl.Collator(undefined, { numeric: true });

/**
 * Units not removed, not reference animals, not eggs; active ones unless sold and dead ones are asked
 * for; of the chosen species and inside the chosen place. By species label, then name (numbers as numbers).
 */
export function printedAnimals(state: AppState, options: Pick<PrintOptions, 'species' | 'loc' | 'archived'>): Unit[] {
  const out: Unit[] = [];
  for (const u of state.units.values()) {
    if (u.removedAt || u.status === 'reference' || u.kind === 'eggs') continue;
    if (u.status !== 'active' && !options.archived) continue;
    if (options.species && u.species !== options.species) continue;
    if (options.loc && !isInside(u.location, options.loc)) continue;
    out.push(u);
  }
  const label = new Map<string, string>();
  const labelOf = (species: string): string => {
    let l = label.get(species);
    if (l === undefined) label.set(species, (l = speciesText(species)));
    return l;
  };
  return out.sort((a, b) => natural.compare(labelOf(a.species), labelOf(b.species)) || natural.compare(a.name, b.name));
}
