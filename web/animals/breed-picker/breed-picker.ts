// The breed picker of every form that sets an animal's breed: a select of the species' breeds, a
// box for a new name, and a mix of two to four breeds with the side each came from.
import { esc } from '../../core/kit/escape';
import type { CustomBreeds } from '../species';
import { breedsFor, MIXED_BREED, sentenceCase, speciesPack } from '../species';
import { NEW_BREED_VALUE } from './breed-choice';

export const MAX_MIX_ROWS = 4;

function option(value: string, label: string, selected: boolean): string {
  return `<option value="${esc(value)}"${selected ? ' selected' : ''}>${esc(label)}</option>`;
}

/** The options of a breed select; a current breed the list lacks comes first, selected. */
export function breedOptions(species: string, current: string, mixAllowed: boolean, custom: CustomBreeds | null | undefined): string {
  const names = breedsFor(species, custom);
  const lower = current.toLowerCase();
  if (current && current !== MIXED_BREED && !names.some((n) => n.toLowerCase() === lower)) names.unshift(current);
  return option('', '- Not set -', false) +
    names.map((n) => option(n, n, current !== '' && n.toLowerCase() === lower)).join('') +
    (mixAllowed ? option(MIXED_BREED, 'Mixed (2-4 breeds)', current === MIXED_BREED) : '') +
    option(NEW_BREED_VALUE, '+ Type a new breed…', false);
}

export interface MixPart {
  breed: string;
  side: string;
}

/** One row of a mix: the breed, a box for a new name, the side and "×". */
export function breedMixRow(species: string, part: MixPart, custom: CustomBreeds | null | undefined): string {
  const words = speciesPack(species)?.words;
  const female = words ? sentenceCase(words.female) : 'Dam';
  const male = words ? sentenceCase(words.male) : 'Sire';
  const sides: Array<[string, string]> = [['dam', `${female}'s side`], ['sire', `${male}'s side`], ['?', 'Not sure']];
  return '<div class="mixrow">' +
    `<select class="mB" aria-label="Breed">${breedOptions(species, part.breed, false, custom)}</select>` +
    '<input type="text" class="mNew" placeholder="New breed name" hidden>' +
    `<select class="mSide" aria-label="Side">${sides.map(([v, l]) => option(v, l, v === part.side)).join('')}</select>` +
    '<button type="button" class="mini mDel" title="Take this one out">×</button></div>';
}

export interface PickerAnimal {
  species: string;
  breed?: string | null;
  breedMix?: readonly unknown[] | null;
}

function mixParts(animal: PickerAnimal): MixPart[] {
  const parts = (animal.breedMix ?? []).flatMap((p) => {
    if (typeof p !== 'object' || p === null) return [];
    const { breed, side } = p as Record<string, unknown>;
    return [{ breed: typeof breed === 'string' ? breed : '', side: typeof side === 'string' ? side : '?' }];
  });
  return parts.length > 0 ? parts : [{ breed: '', side: 'dam' }, { breed: '', side: 'sire' }];
}

/** The whole picker, headed by its label. */
export function breedPicker(animal: PickerAnimal, custom: CustomBreeds | null | undefined, label = 'Breed'): string {
  const hasMix = (animal.breedMix?.length ?? 0) > 0;
  const current = hasMix ? MIXED_BREED : (animal.breed ?? '');
  return `<div class="breedbox" data-sp="${esc(animal.species)}">` +
    `<label>${esc(label)}<select id="fBreedSel">${breedOptions(animal.species, current, true, custom)}</select></label>` +
    `<input type="text" id="fBreedNew" placeholder="Type the breed name (It's saved for next time)" hidden>` +
    `<div id="fMix"${hasMix ? '' : ' hidden'}><p class="muted">Pick 2 to 4 breeds and which side each came from.</p>` +
    `<div id="mixrows">${mixParts(animal).map((p) => breedMixRow(animal.species, p, custom)).join('')}</div>` +
    '<button type="button" class="btn ghost" id="fMixAdd">+ Add a breed</button></div></div>';
}
