// A farm of many pictures over two years, with small keep limits, and what the daily clean-up must do
// to it, worked out here from how the farm was made (not by the clean-up's own code).
import type { LogEvent } from '../../web/core/log/event';

export interface PictureFarm {
  events: LogEvent[];
  /** Every picture id the farm uses. */
  pictures: string[];
  /** Pictures the clean-up takes off their animals (fun and kids' pictures). */
  removed: Set<string>;
  /** Chore photos reduced to their previews. */
  thinned: Set<string>;
  /** Turned-down pictures deleted for good. */
  declined: Set<string>;
}

export const PICTURE_LIMITS = { fun: 4, otherDays: 90, otherCount: 6, choreDays: 60 };
const FUN = 24;
const KIDS = 24;

const DAY_MS = 86_400_000;
const dateBefore = (today: string, days: number): string => new Date(Date.parse(`${today}T00:00:00.000Z`) - days * DAY_MS).toISOString().slice(0, 10);
const atBefore = (today: string, days: number, minute: number): string =>
  new Date(Date.parse(`${today}T00:00:00.000Z`) - days * DAY_MS + (9 * 60 + minute) * 60_000).toISOString();

/**
 * Per goat (`goats` of them): a head shot, 24 fun pictures a month apart and 24 kids' pictures five
 * days apart; one chore photo a day back from today; 50 turned-down pictures decided 1 to 50 days ago.
 * With 25 goats and 725 chore days that is 2,000 pictures. Every fifth goat keeps its oldest fun
 * picture with ⭐ Keep, the next has it on the Farm pictures page, the next keeps its oldest kids' picture;
 * every hundredth chore photo has ⭐ Keep.
 */
export function pictureFarm(today: string, goats = 25, choreDays = 725): PictureFarm {
  const events: LogEvent[] = [];
  const pictures: string[] = [];
  const removed = new Set<string>();
  const thinned = new Set<string>();
  const declined = new Set<string>();
  let n = 0;
  const add = (at: string, kind: string, data: Record<string, unknown>, dev = 'pc'): void => {
    n += 1;
    events.push({ id: `pf${String(n).padStart(7, '0')}`, at, dev, kind, data });
  };
  const photo = (kind: string, i: number): string => {
    const id = `p${kind}${String(i).padStart(6, '0')}-farm`;
    pictures.push(id);
    return id;
  };
  const start = atBefore(today, 800, 0);
  add(start, 'farm.set', { name: 'Many Pictures Farm', units: 'imperial', photoKeep: PICTURE_LIMITS });
  add(start, 'device.set', { dev: 'pc', kind: 'pc', name: 'Office PC', pid: null });
  add(start, 'device.set', { dev: 'kidph', kind: 'phone', name: "Ann's phone", pid: 'ann' });
  add(start, 'person.set', { pid: 'mom', name: 'Mom', role: 'parent', active: true });
  add(start, 'person.set', { pid: 'ann', name: 'Ann', role: 'youth', active: true });
  add(start, 'chore.set', { cid: 'c-milk', title: 'Milk the goats', who: ['ann'], freq: 'daily', time: '07:00' });
  for (let g = 0; g < goats; g++) {
    const uid = `g${g}`;
    add(start, 'unit.add', { uid, kind: 'animal', species: 'goat', sex: 'F', name: `Goat ${g}`, tag: `T${g}`, status: 'active', photo: photo('head', g) });
    for (let i = 0; i < FUN; i++) {
      const id = photo('fun', g * FUN + i);
      const days = (FUN - i) * 30;
      add(atBefore(today, days, 1), 'unit.photo', { uid, slot: 'fun', photo: id, by: 'ann', date: dateBefore(today, days) }, 'kidph');
      const spared = i === 0 && (g % 5 === 0 || g % 5 === 1);
      if (i < FUN - PICTURE_LIMITS.fun && !spared) removed.add(id);
      if (i === 0 && g % 5 === 0) add(atBefore(today, 1, 2), 'photo.keep', { photo: id, keep: true });
      if (i === 0 && g % 5 === 1) {
        add(atBefore(today, days, 2), 'pic.add', { id: `pic-${g}`, photo: id, date: dateBefore(today, days), by: 'ann', uids: [uid], pids: ['ann'], tags: ['first'], note: '' }, 'kidph');
      }
    }
    for (let i = 0; i < KIDS; i++) {
      const id = photo('kid', g * KIDS + i);
      const days = (KIDS - i) * 5;
      add(atBefore(today, days, 3), 'unit.photo', { uid, slot: 'gallery', photo: id, by: 'ann', kid: true, caption: 'From Ann', date: dateBefore(today, days) }, 'kidph');
      const spared = i === 0 && g % 5 === 2;
      // Beyond the newest 6, those older than 90 days go (90 days old exactly stays).
      if (i < KIDS - PICTURE_LIMITS.otherCount && days > PICTURE_LIMITS.otherDays && !spared) removed.add(id);
      if (spared) add(atBefore(today, 1, 4), 'photo.keep', { photo: id, keep: true });
    }
  }
  for (let k = 0; k < choreDays; k++) {
    const id = photo('chore', k);
    const date = dateBefore(today, k);
    add(atBefore(today, k, 5), 'chore.done', { cid: 'c-milk', date, at: atBefore(today, k, 5), by: 'ann', photo: id, note: '' }, 'kidph');
    const kept = k % 100 === 0;
    if (kept) add(atBefore(today, 1, 6), 'photo.keep', { photo: id, keep: true });
    if (k > PICTURE_LIMITS.choreDays && !kept) thinned.add(id);
  }
  for (let d = 1; d <= 50; d++) {
    const id = photo('sub', d);
    add(atBefore(today, d + 2, 7), 'photo.submit', { id: `s${d}`, kind: 'official', uid: 'g0', photo: id, by: 'ann', tag: '', note: '' }, 'kidph');
    add(atBefore(today, d, 8), 'photo.review', { id: `s${d}`, ok: false, as: '', uid: 'g0', by: 'mom', reason: 'blurry' });
    if (d > 30) declined.add(id);
  }
  events.sort((a, b) => (a.at < b.at ? -1 : a.at > b.at ? 1 : a.id < b.id ? -1 : 1));
  return { events, pictures, removed, thinned, declined };
}
