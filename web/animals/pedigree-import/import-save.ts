// What "Import" saves and where it goes afterwards, apart from the dialog's wiring.
import type { AppState } from '../../core/state/app-state';
import { breedsFor } from '../species';
import { applyPedigree, type PedigreeChanges } from './apply-pedigree';
import { mostNamedBreed } from './import-dialog-html';
import type { MatchRow, PedigreeImport } from './import-types';

/** The rows with the typed breed on every animal added whose breed is blank or the papers' usual one. */
export function withTypedBreed(doc: PedigreeImport, rows: readonly MatchRow[], typed: string): MatchRow[] {
  const usual = mostNamedBreed(doc).toLowerCase();
  const breed = typed.trim();
  return rows.map((row) => {
    const own = row.a.breed.trim().toLowerCase();
    return row.match === null && (own === '' || own === usual) ? { ...row, a: { ...row.a, breed } } : row;
  });
}

export function pedigreeChanges(
  state: AppState, doc: PedigreeImport, rows: readonly MatchRow[], species: string, typedBreed: string, newId: () => string,
): PedigreeChanges {
  return applyPedigree(state, withTypedBreed(doc, rows, typedBreed), species, newId, breedsFor(species, state.farm.customBreeds));
}

export function importedToast(changes: PedigreeChanges): string {
  return `Pedigree imported: ${changes.added} added, ${changes.linked} parent link${changes.linked === 1 ? '' : 's'} filled in.`;
}

/**
 * The page to open after the import: the record matched to the animal itself, else the newest
 * animal of the species with its name (the name it was added under).
 */
export function animalAfterImport(state: AppState, rows: readonly MatchRow[], species: string): string | null {
  const self = rows.find((row) => row.a.pos === '');
  if (self?.match) return self.match;
  const name = (self ? self.a.name || self.a.id : '').trim().toLowerCase();
  let newest: string | null = null;
  for (const unit of state.units.values()) {
    if (!unit.removedAt && unit.species === species && unit.kind === 'animal' && unit.name.trim().toLowerCase() === name) newest = unit.uid;
  }
  return newest;
}
