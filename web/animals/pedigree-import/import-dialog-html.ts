// The check dialog's markup: what the papers hold, the species and breed for the animals added,
// the problems of the sheet, and one row per animal with its choice.
import { usDate } from '../../core/dates';
import { esc } from '../../core/kit/escape';
import { unitName } from '../../core/queries/units';
import type { AppState } from '../../core/state/app-state';
import { positionWords } from '../pedigree-sheet';
import { speciesPack } from '../species';
import type { MatchRow, PedigreeImport } from './import-types';
import { importDisplayName } from './papers-text';

/** Choice values of a row that adds its animal (any other value is a record's uid). */
export const ADD_OUTSIDE = '+outside';
export const ADD_OURS = '+ours';

const SEX_MARKS: Readonly<Record<string, string>> = { M: ' ♂', F: ' ♀' };

/** The breed the papers name most often (the first seen on a tie), or "". */
export function mostNamedBreed(doc: PedigreeImport): string {
  const counts = new Map<string, number>();
  let best = '';
  for (const a of doc.animals) {
    const breed = a.breed.trim();
    if (!breed) continue;
    const n = (counts.get(breed) ?? 0) + 1;
    counts.set(breed, n);
    if (n > (counts.get(best) ?? 0)) best = breed;
  }
  return best;
}

export function introHtml(doc: PedigreeImport): string {
  const source = doc.source === 'Everbreed' ? 'Everbreed ' : '';
  const [first, , third] = doc.issuer;
  const from = first ? ` (papers from <b>${esc(first)}</b>${third ? `, ${esc(third)}` : ''})` : '';
  return `<p>${doc.animals.length} animals on this ${source}pedigree${from}. Animals already in Barnlow are matched by name or ear #; ` +
    'the rest are added. Missing sire / dam links are filled in - a parent Barnlow already has is never changed.</p>';
}

function choiceHtml(state: AppState, row: MatchRow, i: number): string {
  const options = row.candidates.map((uid) => {
    const unit = state.units.get(uid);
    const outside = unit?.status === 'reference' ? ' (outside)' : '';
    return `<option value="${esc(uid)}"${row.match === uid ? ' selected' : ''}>${esc(`✓ In Barnlow: ${unitName(unit)}${outside}`)}</option>`;
  });
  const adding = row.match === null;
  options.push(`<option value="${ADD_OUTSIDE}"${adding && !row.ours ? ' selected' : ''}>+ Add as an outside animal</option>`);
  options.push(`<option value="${ADD_OURS}"${adding && row.ours ? ' selected' : ''}>+ Add as one of our animals</option>`);
  return `<select class="piPick" data-i="${i}" aria-label="${esc(`In Barnlow: ${positionWords(row.a.pos)}`)}">${options.join('')}</select>`;
}

/** The table of the animals on the papers. */
export function rowsTableHtml(state: AppState, rows: readonly MatchRow[]): string {
  const body = rows.map((row, i) =>
    `<tr><td>${esc(positionWords(row.a.pos) + (SEX_MARKS[row.a.sex] ?? ''))}</td>` +
    `<td><b>${esc(importDisplayName(row.a))}</b>${row.note ? `<div class="bad">${esc(row.note)}</div>` : ''}</td>` +
    `<td>${esc(row.a.id)}</td><td>${esc(usDate(row.a.dob))}</td><td>${choiceHtml(state, row, i)}</td></tr>`).join('');
  return '<table class="tbl imptable pedtable"><thead><tr><th>On the papers</th><th>Animal</th><th>Ear # / ID</th><th>Born</th><th>In Barnlow</th></tr></thead>' +
    `<tbody>${body}</tbody></table>`;
}

export function breedOptionsHtml(breeds: readonly string[]): string {
  return breeds.map((breed) => `<option value="${esc(breed)}">`).join('');
}

export interface DialogView {
  doc: PedigreeImport;
  problems: readonly string[];
  species: string;
  speciesChoices: readonly string[];
  breed: string;
  breeds: readonly string[];
  rows: readonly MatchRow[];
}

/** The whole body of the check dialog. */
export function pedigreeDialogHtml(state: AppState, view: DialogView): string {
  const species = view.speciesChoices.map((id) =>
    `<option value="${esc(id)}"${id === view.species ? ' selected' : ''}>${esc(speciesPack(id)?.label ?? id)}</option>`).join('');
  return introHtml(view.doc) +
    `<label>Species<select id="piSpecies">${species}</select></label>` +
    `<label>Breed for the animals added<input type="text" id="piBreed" list="piBreeds" value="${esc(view.breed)}"></label>` +
    `<datalist id="piBreeds">${breedOptionsHtml(view.breeds)}</datalist>` +
    view.problems.map((problem) => `<p class="bad">${esc(problem)}</p>`).join('') +
    '<p class="muted">Outside animals show on pedigrees and in Plan a pairing but not in your herd lists. ' +
    'Open one later and tap "This is one of our animals" to make it yours.</p>' +
    `<div id="piRows">${rowsTableHtml(state, view.rows)}</div>`;
}
