// An animal's name on pedigrees: with its breeder's prefix ("Hill Top's Daisy").
import type { AppState } from '../../core/state/app-state';
import type { Unit } from '../../core/state/unit-types';

/** The prefix to put before the name: the breeder, or the farm's own for an animal bred here. */
function prefixOf(state: AppState, unit: Unit): string {
  if (unit.breeder.trim()) return unit.breeder.trim();
  const bredHere = unit.status !== 'reference' && (unit.birthId !== null || !unit.acquired);
  return bredHere ? (state.farm.namePrefix ?? '').trim() : '';
}

function possessive(prefix: string): string {
  return /['’]s$/i.test(prefix) ? prefix : `${prefix}'s`;
}

/** For comparing: case ignored, either apostrophe the same. */
const folded = (text: string): string => text.toLowerCase().replace(/’/g, "'");

/**
 * The name with the breeder's prefix made possessive before it; a name that already begins with the
 * possessive prefix, or with the bare prefix and a blank, stays as it is. Without a name the tag, else "?".
 */
export function pedigreeName(state: AppState, unit: Unit): string {
  const base = unit.name || unit.tag || '?';
  const prefix = prefixOf(state, unit);
  if (!prefix || !unit.name) return base;
  const owned = possessive(prefix);
  const name = folded(unit.name);
  if (name.startsWith(folded(owned)) || name.startsWith(`${folded(prefix)} `)) return unit.name;
  return `${owned} ${unit.name}`;
}
