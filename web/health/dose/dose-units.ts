// The units a saved rate may be given in, and when two written units are the same unit.
import { deepFreeze } from '../../animals';

export const DOSE_UNITS: readonly string[] = deepFreeze(['mL', 'cc', 'mg', 'g', 'tablet', 'oz', 'tsp', 'drop']);

/** Spellings of one unit, by the word they stand for. */
const SAME_UNIT: Readonly<Record<string, string>> = deepFreeze({ cc: 'ml', tab: 'tablet', gm: 'g' });

/** A written unit word as one spelling: lower case, singular ("mls", "tabs", "drops"), cc as mL, gm as g. */
export function unitWord(word: string): string {
  let w = word.toLowerCase();
  if (w.length >= 3 && w.endsWith('s')) w = w.slice(0, -1);
  return SAME_UNIT[w] ?? w;
}

/** The text names the unit as a whole word, in any of its spellings ("3 cc" names mL; "5 mg" does not name g). */
export function namesUnit(text: string, unit: string): boolean {
  const wanted = unitWord(unit);
  return (text.match(/[a-z]+/gi) ?? []).some((word) => unitWord(word) === wanted);
}
