// Which animals a printout covers, and in which order.
import type { AppState } from '../../core/state/app-state';
import type { Unit } from '../../core/state/unit-types';
import { isInside } from '../../core/queries/place-list';
import { perState } from '../../core/state/per-state';
import type { PrintOptions } from './print-options';
import { speciesText } from './shown-values';

const natural = new Intl.Collator(undefined, { numeric: true });

/**
 * Every unit a printout can cover (not removed, not a reference animal, not eggs; sold and dead ones
 * too) by species label, then name (numbers as numbers): sorted once per state, each printout filters it.
 */
const printableInOrder = perState((state: AppState): readonly Unit[] => {
  const out: Unit[] = [];
  for (const u of state.units.values()) if (!u.removedAt && u.status !== 'reference' && u.kind !== 'eggs') out.push(u);
  // The few species are put in order once; the names are compared only within a species.
  const species = [...new Set(out.map((u) => u.species))].map((id) => ({ id, label: speciesText(id) }));
  species.sort((a, b) => natural.compare(a.label, b.label));
  // Species of one label share a rank (their animals mix by name).
  const rank = new Map<string, number>();
  species.forEach((s, i) => rank.set(s.id, i > 0 && natural.compare(species[i - 1]!.label, s.label) === 0 ? rank.get(species[i - 1]!.id)! : i));
  return out.sort((a, b) => rank.get(a.species)! - rank.get(b.species)! || (a.name === b.name ? 0 : natural.compare(a.name, b.name)));
});

/** The printable units that are active unless sold and dead ones are asked for, of the chosen species and inside the chosen place. */
export function printedAnimals(state: AppState, options: Pick<PrintOptions, 'species' | 'loc' | 'archived'>): Unit[] {
  return printableInOrder(state).filter((u) =>
    (u.status === 'active' || options.archived) &&
    (!options.species || u.species === options.species) &&
    (!options.loc || isInside(u.location, options.loc)));
}
