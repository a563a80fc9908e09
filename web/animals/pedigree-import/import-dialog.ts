// The check dialog of a pedigree import: the user sees every animal on the papers with the record
// it was matched to, may choose otherwise, and "Import" adds it all in one append.
import { $, $$ } from '../../core/kit/dom';
import { closeModal, modal, tell } from '../../core/kit/modal';
import { saveRecords, settle } from '../../core/kit/save';
import { navigate } from '../../core/shell/location';
import { appState, newId } from '../../core/store/records';
import { breedsFor } from '../species';
import { ADD_OURS, breedOptionsHtml, mostNamedBreed, pedigreeDialogHtml, rowsTableHtml } from './import-dialog-html';
import { animalAfterImport, importedToast, pedigreeChanges } from './import-save';
import type { MatchRow, PedigreeImport } from './import-types';
import { guessImportSpecies, liveYoungSpecies, matchPedigree } from './match-pedigree';

function choose(row: MatchRow, value: string): void {
  const adding = value.startsWith('+');
  row.match = adding ? null : value;
  row.ours = value === ADD_OURS;
}

/** Tells the kept parents once the animal's page has been drawn (drawing a page closes dialogs). */
function tellAfterPage(uid: string | null, kept: readonly string[]): void {
  const notice = (): void => {
    if (kept.length > 0) settle(tell('Some parents were already set', kept.join('\n')));
  };
  if (uid === null || location.hash === `#/animal/${uid}`) {
    notice();
    return;
  }
  window.addEventListener('hashchange', () => setTimeout(notice, 0), { once: true });
  navigate('animal', uid);
}

export function pedigreeImportDialog(doc: PedigreeImport, problems: readonly string[]): void {
  let species = guessImportSpecies(appState, doc);
  let rows = matchPedigree(appState, doc, species);
  const box = modal('Import a pedigree - Check it first', pedigreeDialogHtml(appState, {
    doc, problems, species, speciesChoices: liveYoungSpecies(), breed: mostNamedBreed(doc),
    breeds: breedsFor(species, appState.farm.customBreeds), rows,
  }), async (form) => {
    const typed = $<HTMLInputElement>('#piBreed', form)?.value ?? '';
    const changes = pedigreeChanges(appState, doc, rows, species, typed, newId);
    if (changes.events.length === 0) {
      // Told once the dialog has closed and the page is drawn again (drawing closes dialogs).
      setTimeout(() => settle(tell('Nothing to add', 'Every animal and every parent link on this pedigree is already in Barnlow.')), 0);
      return true;
    }
    await saveRecords(changes.events, { toast: importedToast(changes) });
    closeModal();
    tellAfterPage(animalAfterImport(appState, rows, species), changes.kept);
    return true;
  }, 'Import');
  box.classList.add('wide');
  const wireRows = (): void => {
    for (const pick of $$<HTMLSelectElement>('.piPick', box)) {
      pick.addEventListener('change', () => {
        const row = rows[Number(pick.dataset.i)];
        if (row) choose(row, pick.value);
      });
    }
  };
  wireRows();
  const speciesPick = $<HTMLSelectElement>('#piSpecies', box);
  speciesPick?.addEventListener('change', () => {
    species = speciesPick.value;
    rows = matchPedigree(appState, doc, species);
    const table = $('#piRows', box);
    if (table) table.innerHTML = rowsTableHtml(appState, rows);
    const list = $('#piBreeds', box);
    if (list) list.innerHTML = breedOptionsHtml(breedsFor(species, appState.farm.customBreeds));
    wireRows();
  });
}
