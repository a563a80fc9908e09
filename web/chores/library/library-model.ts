// The library's rules: group names, library keys, and library texts turned into chores.
import type { NewRecord } from '../../core/log/new-record';
import { choreSet } from '../../core/records/chores/chore-set';
import type { AppState } from '../../core/state/app-state';
import type { ChoreEvery } from '../../core/state/types/chores';
import { perState } from '../../core/state/per-state';
import { CHORE_TEMPLATES } from './chore-templates';
import { TEMPLATE_FREQS, type ChoreTemplateCategory, type TemplateFreq } from './template-types';

const SEASON_FREQS: ReadonlySet<string> = new Set(['spring', 'summer', 'fall', 'winter']);

export function templateCategory(id: unknown): ChoreTemplateCategory | undefined {
  return CHORE_TEMPLATES.find((c) => c.id === id);
}

export function isTemplateFreq(freq: unknown): freq is TemplateFreq {
  return (TEMPLATE_FREQS as readonly unknown[]).includes(freq);
}

/** A category's name; "My chores" for none; an unknown id with a capital first letter. */
export function groupName(cat: unknown): string {
  const id = typeof cat === 'string' ? cat : '';
  if (!id) return 'My chores';
  return templateCategory(id)?.name ?? id.charAt(0).toUpperCase() + id.slice(1);
}

/** The library key of a built-in text. */
export function builtInKey(cat: string, freq: string, index: number): string {
  return `${cat}|${freq}|${index}`;
}

/** The library key of one of the farm's own entries. */
export function ownKey(cat: string, freq: string, entryId: string): string {
  return `${cat}|${freq}|x${entryId}`;
}

/** The library keys of chores that are not gone, once per state. */
export const usedLibKeys = perState((state: AppState): ReadonlySet<string> => {
  const keys = new Set<string>();
  for (const chore of state.chores.values()) {
    if (!chore.gone && typeof chore.lib === 'string' && chore.lib) keys.add(chore.lib);
  }
  return keys;
});

/**
 * A library text as a new chore: daily, weekly (on the start's weekday) and monthly (on the start's
 * day, at most the 28th) as they are; a season comes up once at its start and stays until done.
 */
export function templateChoreEvent(
  cat: string, freq: string, title: string, lib: string, cid: string, start: string, assign: readonly string[] = [],
): NewRecord {
  const season = SEASON_FREQS.has(freq);
  const every: ChoreEvery = season ? 'once' : freq === 'weekly' || freq === 'monthly' ? freq : 'daily';
  return choreSet({
    cid, title, note: '', start, active: true, assign: [...assign], cat, lib, photo: 'off', time: null, uid: null,
    every, n: 1, weekdays: [], monthDay: Math.min(28, Number(start.slice(8, 10))), seasons: season ? [freq] : [], range: null,
  });
}

/** The built-in text at an index as a new chore, or null when the category or the index does not exist. */
export function templateChore(
  cat: string, freq: string, index: number, cid: string, start: string, assign: readonly string[] = [],
): NewRecord | null {
  const category = templateCategory(cat);
  const title = category && isTemplateFreq(freq) ? category.f[freq][index] : undefined;
  if (title === undefined) return null;
  return templateChoreEvent(cat, freq, title, builtInKey(cat, freq, index), cid, start, assign);
}
