// The young's rows of the birth dialog: one per young born alive (at most 20), each with its
// name, sex, proposed tag and weight. What was typed stays when the count or the date changes;
// a tag nobody typed follows the new proposals.
import { $$ } from '../../core/kit/dom';
import { esc } from '../../core/kit/escape';
import { weightUnit } from '../../core/queries/weight-units';
import type { AppState } from '../../core/state/app-state';
import { sentenceCase, speciesPack } from '../species';
import { nextTag } from '../tags';
import { MAX_YOUNG_ROWS, type YoungRow } from './birth-records';

/** A row as drawn: its values, and whether its tag was typed by hand. */
export interface RowDraft extends YoungRow {
  tagTyped: boolean;
}

const BLANK: RowDraft = { name: '', sex: 'U', tag: '', weight: '', tagTyped: false };

/**
 * The drafts of `count` rows: kept ones first, untyped tags proposed again for the date, passing
 * over the tags typed in the rows shown.
 */
export function rowDrafts(state: AppState, species: string, date: string, count: number, kept: readonly RowDraft[]): RowDraft[] {
  const n = Math.max(0, Math.min(MAX_YOUNG_ROWS, count));
  const typed = kept.slice(0, n).filter((row) => row.tagTyped).map((row) => row.tag);
  return Array.from({ length: n }, (_, k) => {
    const row = kept[k] ?? BLANK;
    if (row.tagTyped) return row;
    return { ...row, tag: nextTag(state, species, date, k, typed)?.tag ?? '' };
  });
}

export function birthRowsHtml(state: AppState, species: string, date: string, rows: readonly RowDraft[]): string {
  const words = speciesPack(species)?.words;
  const sexes: ReadonlyArray<[string, string]> = [
    ['F', sentenceCase(words?.female ?? 'female')], ['M', sentenceCase(words?.male ?? 'male')], ['U', '?'],
  ];
  const unit = weightUnit(state.farm.units);
  const lines = rows.map((row, k) =>
    `<div class="yrow" data-row="${k}"><b>${k + 1}</b>` +
    `<label>Name<input type="text" class="yName" value="${esc(row.name)}"></label>` +
    `<select class="ySex" aria-label="Sex">${sexes.map(([v, l]) => `<option value="${v}"${v === row.sex ? ' selected' : ''}>${esc(l)}</option>`).join('')}</select>` +
    `<label>Tag<input type="text" class="yTag" value="${esc(row.tag)}"${row.tagTyped ? ' data-typed="1"' : ''}></label>` +
    `<label>Weight (${esc(unit)})<input type="text" class="yWeight" inputmode="decimal" value="${esc(row.weight)}"></label></div>`);
  const note = rows.length > 0 ? nextTag(state, species, date)?.note ?? '' : '';
  return lines.join('') + (note ? `<div class="muted">${esc(note)}</div>` : '');
}

/** The rows as they stand in the dialog. */
export function readRowDrafts(root: ParentNode): RowDraft[] {
  return $$<HTMLElement>('.yrow', root).map((row) => {
    const value = (selector: string): string => row.querySelector<HTMLInputElement | HTMLSelectElement>(selector)?.value ?? '';
    const sex = value('.ySex');
    return {
      name: value('.yName'),
      sex: sex === 'F' || sex === 'M' ? sex : 'U',
      tag: value('.yTag'),
      weight: value('.yWeight'),
      tagTyped: row.querySelector<HTMLInputElement>('.yTag')?.dataset.typed === '1',
    };
  });
}
