// The breed picker's live behaviour, and reading it back.
import { $, $$, elementFrom } from '../../core/kit/dom';
import type { CustomBreeds } from '../species';
import { MIXED_BREED } from '../species';
import { breedChoice, NEW_BREED_VALUE, type BreedChoice, type BreedValues } from './breed-choice';
import { breedMixRow, MAX_MIX_ROWS } from './breed-picker';

function showFor(select: HTMLSelectElement, box: HTMLElement | null, value: string): void {
  if (!box) return;
  const on = select.value === value;
  box.hidden = !on;
  if (on) box.focus();
}

function wireRow(row: HTMLElement, refresh: () => void): void {
  const select = $<HTMLSelectElement>('.mB', row);
  select?.addEventListener('change', () => showFor(select, $('.mNew', row), NEW_BREED_VALUE));
  $('.mDel', row)?.addEventListener('click', () => {
    row.remove();
    refresh();
  });
}

/** Wires the picker inside root, if it has one. */
export function wireBreedPicker(root: ParentNode, custom: CustomBreeds | null | undefined): void {
  const box = $('.breedbox', root);
  const select = $<HTMLSelectElement>('#fBreedSel', root);
  const rows = $('#mixrows', root);
  if (!box || !select || !rows) return;
  const species = box.dataset.sp ?? '';
  const add = $('#fMixAdd', root);
  const refresh = (): void => {
    const all = $$('.mixrow', rows);
    if (add) add.hidden = all.length >= MAX_MIX_ROWS;
    for (const b of $$('.mDel', rows)) b.hidden = all.length <= 2;
  };
  select.addEventListener('change', () => {
    showFor(select, $('#fBreedNew', root), NEW_BREED_VALUE);
    const mix = $('#fMix', root);
    if (mix) mix.hidden = select.value !== MIXED_BREED;
  });
  for (const row of $$('.mixrow', rows)) wireRow(row, refresh);
  add?.addEventListener('click', () => {
    if ($$('.mixrow', rows).length >= MAX_MIX_ROWS) return;
    const row = elementFrom(breedMixRow(species, { breed: '', side: '?' }, custom));
    rows.append(row);
    wireRow(row, refresh);
    refresh();
  });
  refresh();
}

/** The picker's values as typed. */
export function breedPickerValues(root: ParentNode): BreedValues | null {
  const box = $('.breedbox', root);
  const select = $<HTMLSelectElement>('#fBreedSel', root);
  if (!box || !select) return null;
  return {
    species: box.dataset.sp ?? '',
    selected: select.value,
    typed: $<HTMLInputElement>('#fBreedNew', root)?.value ?? '',
    rows: $$('.mixrow', root).map((row) => ({
      breed: $<HTMLSelectElement>('.mB', row)?.value ?? '',
      typed: $<HTMLInputElement>('.mNew', row)?.value ?? '',
      side: $<HTMLSelectElement>('.mSide', row)?.value ?? '?',
    })),
  };
}

/** Null without a picker; else the choice (throws the text to show when it is incomplete). */
export function readBreedPicker(root: ParentNode, custom: CustomBreeds | null | undefined): BreedChoice | null {
  const values = breedPickerValues(root);
  return values ? breedChoice(values, custom) : null;
}
