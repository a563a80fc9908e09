// Reading the words of a spreadsheet's cells: header keys, the kind of a sheet, species and weights.
import { POULTRY_KINDS, SPECIES_IDS, SPECIES_PACKS } from '../../animals';
import { HEADER_ALIASES, SPECIES_ALIASES, type ImportKind } from './import-columns';

/** A header text's key: lower case, only a-z, digits and "#", then the aliases. */
export function normaliseHeader(header: string): string {
  const key = String(header ?? '').toLowerCase().replace(/[^a-z0-9#]/g, '');
  return HEADER_ALIASES[key] ?? key;
}

/** The kind of sheet a header row belongs to, or null when it can't be told. */
export function sheetKind(header: readonly string[]): ImportKind | null {
  const keys = new Set(header.map(normaliseHeader));
  if (keys.has('chore')) return 'chores';
  if (keys.has('species') || keys.has('tagtattoo') || keys.has('dam')) return 'animals';
  if (keys.has('role') || keys.has('program')) return 'people';
  return null;
}

export interface SpeciesWord {
  species: string;
  subtype: string;
}

function lessFinalS(text: string): string {
  return text.endsWith('s') ? text.slice(0, -1) : text;
}

/** A species word of a cell to the species (and poultry kind) it names, or null. */
export function speciesFromWord(cell: string): SpeciesWord | null {
  const word = lessFinalS(String(cell ?? '').trim().toLowerCase());
  if (word === '') return null;
  for (const id of SPECIES_IDS) {
    const label = lessFinalS(SPECIES_PACKS[id].label.toLowerCase());
    if (word === id || word === id.replace(/_/g, ' ') || word === label) {
      return { species: id, subtype: id === 'poultry' ? 'chicken' : '' };
    }
  }
  for (const kind of POULTRY_KINDS) {
    const label = lessFinalS(kind.label.toLowerCase());
    if (word === kind.code || word === label || label.endsWith(` ${word}`)) return { species: 'poultry', subtype: kind.code };
  }
  const alias = SPECIES_ALIASES[word];
  if (alias) return { species: alias, subtype: alias === 'poultry' ? 'chicken' : '' };
  return null;
}

/** A weight in the sheet's unit (the farm's when empty) to kilograms. */
export function weightToKg(value: number, unitText: string, units: 'imperial' | 'metric'): number {
  const typed = String(unitText ?? '').trim().toLowerCase();
  const unit = typed !== '' ? typed : units === 'metric' ? 'kg' : 'lb';
  if (unit.startsWith('kg')) return value;
  if (unit === 'g' || unit.startsWith('gram')) return value / 1000;
  if (unit.startsWith('oz')) return value / 35.274;
  return value / 2.20462;
}
