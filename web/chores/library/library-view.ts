// What the library dialog shows for a category and frequency: its texts, marked picked or in use.
import type { AppState } from '../../core/state/app-state';
import { CHORE_TEMPLATES } from './chore-templates';
import { builtInKey, ownKey, templateCategory, usedLibKeys } from './library-model';
import type { ChoreTemplateCategory, TemplateFreq } from './template-types';

export interface LibraryLine {
  key: string;
  title: string;
  used: boolean;
  /** The farm's own entry id, for own texts. */
  own: string | null;
}

/** Farm categories whose species the farm keeps first, then the rest, in table order; the pets apart. */
export function orderedCategories(state: AppState): { farm: ChoreTemplateCategory[]; pets: ChoreTemplateCategory[] } {
  const kept = new Set(state.farm.species ?? []);
  const farm = CHORE_TEMPLATES.filter((c) => !c.pet);
  return {
    farm: [...farm.filter((c) => kept.has(c.species)), ...farm.filter((c) => !kept.has(c.species))],
    pets: CHORE_TEMPLATES.filter((c) => c.pet),
  };
}

/** "Dog" for "Pet dog". */
export function petChipName(name: string): string {
  const bare = name.replace(/^Pet /, '');
  return bare.charAt(0).toUpperCase() + bare.slice(1);
}

/** The built-in texts of a cell, then the farm's own entries of it. */
export function libraryLines(state: AppState, cat: string, freq: TemplateFreq): LibraryLine[] {
  const used = usedLibKeys(state);
  const builtIn = (templateCategory(cat)?.f[freq] ?? []).map((title, i) => {
    const key = builtInKey(cat, freq, i);
    return { key, title, used: used.has(key), own: null };
  });
  const own = state.choreLib.filter((e) => e.cat === cat && e.freq === freq).map((e) => {
    const key = ownKey(cat, freq, e.id);
    return { key, title: e.title, used: used.has(key), own: e.id };
  });
  return [...builtIn, ...own];
}

/** The title a picked key stands for now; null for an own entry taken out meanwhile. */
export function pickTitle(state: AppState, key: string): { cat: string; freq: string; title: string } | null {
  const [cat = '', freq = '', index = ''] = key.split('|');
  if (index.startsWith('x')) {
    const entry = state.choreLib.find((e) => e.id === index.slice(1));
    return entry ? { cat, freq, title: entry.title } : null;
  }
  const title = (templateCategory(cat)?.f as Record<string, readonly string[]> | undefined)?.[freq]?.[Number(index)];
  return title === undefined ? null : { cat, freq, title };
}

/** How many picks fall in a category. */
export function picksIn(picks: ReadonlySet<string>, cat: string): number {
  let n = 0;
  for (const key of picks) if (key.startsWith(`${cat}|`)) n += 1;
  return n;
}

/** An own text as stored: trimmed, its first letter upper case. */
export function ownText(typed: string): string {
  const text = typed.trim();
  return text.charAt(0).toUpperCase() + text.slice(1);
}
