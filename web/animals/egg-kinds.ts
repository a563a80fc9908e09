// The kinds of bird a flock, an egg set or an egg record is of.
import { POULTRY_KINDS, sentenceCase } from '../animals/species';
import { esc } from '../core/kit/escape';

/** The kind's label ("duck" reads "Ducks"); a code the farm made up reads in sentence case. */
export function eggKindLabel(code: string): string {
  return POULTRY_KINDS.find((kind) => kind.code === code)?.label ?? sentenceCase(code);
}

/** A select of the kinds of bird by label, with `selected` chosen. */
export function eggKindSelect(selected: string, id = 'fSub'): string {
  const options = POULTRY_KINDS.map((kind) =>
    `<option value="${esc(kind.code)}"${kind.code === selected ? ' selected' : ''}>${esc(kind.label)}</option>`).join('');
  return `<select id="${esc(id)}">${options}</select>`;
}
