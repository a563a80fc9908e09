// Which prohibited-drug groups a typed product names, for the animal it is given to.
import { PROHIBITED_DRUGS, type ProhibitedGroup } from './prohibited-drugs';

function standsAlone(text: string, name: string): boolean {
  for (let at = text.indexOf(name); at >= 0; at = text.indexOf(name, at + 1)) {
    if (!/[a-z]/.test(text[at - 1] ?? '') && !/[a-z]/.test(text[at + name.length] ?? '')) return true;
  }
  return false;
}

/** The groups named in the text as whole words that apply to the species (and to a female dairy animal). */
export function prohibitedMatches(text: string, species: string, femaleDairy: boolean): ProhibitedGroup[] {
  const t = ` ${String(text ?? '').toLowerCase()} `;
  return PROHIBITED_DRUGS.filter((g) =>
    (!g.species || g.species.includes(species)) &&
    (!g.femaleDairyOnly || femaleDairy) &&
    g.names.some((name) => standsAlone(t, name)));
}
