// Fecal egg counts, their shedder class and drop after deworming, and the horse's dewormings.
import type { AppState } from '../../core/state/app-state';
import type { DatedRecord } from '../../core/state/types/production';
import { readNumber } from '../../core/state/event-data';
import { perState } from '../../core/state/per-state';
import { HORSE_DEWORM_WORDS } from './horse-words';

export function shedderClass(epg: number): { text: string; cls: '' | 'warn' | 'bad' } {
  if (epg < 200) return { text: 'Low shedder', cls: '' };
  if (epg <= 500) return { text: 'Moderate shedder', cls: 'warn' };
  return { text: 'High shedder', cls: 'bad' };
}

const byDateDesc = (a: DatedRecord, b: DatedRecord): number => b.date.localeCompare(a.date);

/** Each animal's dated records of each type, newest first. */
export const datedByUnit = perState((state: AppState): Map<string, DatedRecord[]> => {
  const map = new Map<string, DatedRecord[]>();
  for (const r of state.dated) {
    const key = `${r.uid}|${r.type}`;
    const list = map.get(key) ?? [];
    list.push(r);
    map.set(key, list);
  }
  for (const list of map.values()) list.sort(byDateDesc);
  return map;
});

/** The animal's live dated records of one type, newest first. */
export function datedOf(state: AppState, uid: string, type: string): readonly DatedRecord[] {
  return datedByUnit(state).get(`${uid}|${type}`) ?? [];
}

/** The latest count dated on or before the sample date, or null. */
export function previousCount(state: AppState, uid: string, date: string): number | null {
  const found = datedOf(state, uid, 'fec').find((r) => r.date <= date);
  return found ? readNumber(found.d.epg) : null;
}

/** The drop in percent from an earlier count above 0, or null. */
export function eggDrop(previous: number | null, epg: number): number | null {
  if (previous === null || !(previous > 0)) return null;
  return Math.round(((previous - epg) / previous) * 100);
}

export interface Deworming {
  date: string;
  product: string;
  active: string;
}

/** The animal's treatments with a horse dewormer's words, newest first. */
export function dewormings(state: AppState, uid: string): Deworming[] {
  return state.treatments
    .filter((t) => t.uids.includes(uid) && HORSE_DEWORM_WORDS.test(`${t.product} ${t.active} ${t.reason}`))
    .map((t) => ({ date: t.date, product: t.product, active: t.active }))
    .sort((a, b) => b.date.localeCompare(a.date));
}
