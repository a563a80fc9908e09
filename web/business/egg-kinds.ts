// The kinds of bird a flock, an egg set or an egg record is of.
import { POULTRY_KINDS, sentenceCase } from '../animals/species';

/** The kind's label ("duck" reads "Ducks"); a code the farm made up reads in sentence case. */
export function eggKindLabel(code: string): string {
  return POULTRY_KINDS.find((kind) => kind.code === code)?.label ?? sentenceCase(code);
}
