// The Farm pictures as the page and the cards show them: newest first, filtered by a person, an
// animal or a tag, the choices of the filter, and each picture's who-and-what line.
import type { AppState } from '../../core/state/app-state';
import type { FarmPicture } from '../../core/state/types/pictures';

/** Newest first by when they were sent. */
export function newestPictures(state: AppState): FarmPicture[] {
  // Stamps and ids compare as plain text: a locale's collation is far slower and orders nothing better here.
  return [...state.pics.values()].sort((a, b) => (a.at !== b.at ? (a.at < b.at ? 1 : -1) : a.id < b.id ? 1 : a.id > b.id ? -1 : 0));
}

/** Whether a picture passes a filter: "", "p:<pid>", "a:<uid>" or "t:<tag>". */
export function passesFilter(pic: FarmPicture, filter: string): boolean {
  const value = filter.slice(2);
  if (filter.startsWith('p:')) return pic.pids.includes(value);
  if (filter.startsWith('a:')) return pic.uids.includes(value);
  if (filter.startsWith('t:')) return pic.tags.includes(value);
  return true;
}

export interface FilterChoices {
  people: string[];
  animals: string[];
  tags: string[];
}

/** The people and animals named on pictures and still on the farm, and every tag, sorted. */
export function filterChoices(state: AppState, pics: readonly FarmPicture[]): FilterChoices {
  const people = new Set<string>();
  const animals = new Set<string>();
  const tags = new Set<string>();
  for (const pic of pics) {
    for (const pid of pic.pids) if (state.people.has(pid)) people.add(pid);
    for (const uid of pic.uids) if (state.units.has(uid)) animals.add(uid);
    for (const tag of pic.tags) tags.add(tag);
  }
  return { people: [...people], animals: [...animals], tags: [...tags].sort() };
}

/** "🧒 Ada · 🐾 Daisy · #show": the people, the animals, then the tags. */
export function whoAndWhat(state: AppState, pic: FarmPicture): string {
  const people = pic.pids.map((pid) => state.people.get(pid)).filter((p) => p !== undefined)
    .map((p) => `${p.role === 'youth' ? '🧒' : '🧑'} ${p.name}`);
  const animals = pic.uids.map((uid) => state.units.get(uid)).filter((u) => u !== undefined).map((u) => `🐾 ${u.name || u.tag || '?'}`);
  return [...people, ...animals, ...pic.tags.map((t) => `#${t}`)].join(' · ');
}

/** The pictures naming a person, newest first. */
export function picturesOf(state: AppState, person: string): FarmPicture[] {
  return newestPictures(state).filter((p) => p.pids.includes(person));
}

/** "📸 <name> tagged you in a picture!" for the arrival alerts. */
export function taggedYouText(state: AppState, pic: FarmPicture): string {
  return taggedYouWords(pic.by ? state.people.get(pic.by)?.name ?? '' : '');
}

/** "📸 <name, or Someone> tagged you in a picture!" */
export function taggedYouWords(name: string | null | undefined): string {
  return `📸 ${name || 'Someone'} tagged you in a picture!`;
}
