// The two orders of the Animals list.
import type { Unit } from '../../core/state/unit-types';
import { NO_GAIN } from '../growth';

const natural = new Intl.Collator(undefined, { numeric: true, sensitivity: 'base' });

const byText = (a: string, b: string): number => (a < b ? -1 : a > b ? 1 : 0);

/** Single animals first, then the other kinds in the order of their names. */
function byKind(a: string, b: string): number {
  if (a === b) return 0;
  if (a === 'animal') return -1;
  if (b === 'animal') return 1;
  return byText(a, b);
}

/** By species id, kind, then name (the tag without one) with numbers as numbers; ties keep their order. */
export function sortByName(units: readonly Unit[]): Unit[] {
  return [...units].sort((a, b) =>
    byText(a.species, b.species) || byKind(a.kind, b.kind) || natural.compare(a.name || a.tag, b.name || b.tag));
}

/** Highest growth figure first; records without one last; ties keep their order. */
export function sortByGrowth(units: readonly Unit[], figure: ReadonlyMap<string, number | null>): Unit[] {
  return [...units].sort((a, b) => (figure.get(b.uid) ?? NO_GAIN) - (figure.get(a.uid) ?? NO_GAIN));
}

/** Tiles in the order of their labels. */
export function compareLabels(a: string, b: string): number {
  return natural.compare(a, b);
}
