// The daily picture clean-up's plan, made afresh from the state: older fun and kids' pictures
// off the animals, old chore photos down to previews, turned-down pictures gone after 30 days.
import { addDays } from '../../core/dates';
import type { AppState } from '../../core/state/app-state';
import { perState, perStateByKey } from '../../core/state/per-state';
import type { Unit } from '../../core/state/unit-types';
import { photoKeepLimits } from './keep-limits';

export const DECLINED_DAYS = 30;

export interface CleanupPlan {
  remove: Array<{ uid: string; id: string }>;
  thin: string[];
  declined: string[];
}

export interface PictureCounts {
  records: number;
  fun: number;
  kid: number;
  chore: number;
  choreThin: number;
  total: number;
}

/** A picture counts as kept with ⭐ Keep or while it is on the Farm pictures page. */
function keptSet(state: AppState): Set<string> {
  const kept = new Set(state.photoKept);
  for (const pic of state.pics.values()) kept.add(pic.photo);
  return kept;
}

const recordPictures = (unit: Unit): string[] => [unit.photo, unit.idPhoto, unit.idPhoto2].filter((p): p is string => !!p);

function planUnit(state: AppState, unit: Unit, kept: Set<string>, today: string, remove: CleanupPlan['remove']): void {
  const limits = photoKeepLimits(state);
  const record = new Set(recordPictures(unit));
  const fun = (unit.funPhotos ?? []).filter((p) => !state.photoGone.has(p.id));
  if (limits.fun > 0 && fun.length > limits.fun) {
    for (const p of fun.slice(0, fun.length - limits.fun)) {
      if (p.id !== unit.funPhoto && !kept.has(p.id) && !record.has(p.id)) remove.push({ uid: unit.uid, id: p.id });
    }
  }
  const kids = unit.gallery.filter((g) => g.kid);
  if (limits.otherDays > 0 && kids.length > limits.otherCount) {
    const cutoff = addDays(today, -limits.otherDays);
    for (const g of kids.slice(0, kids.length - limits.otherCount)) {
      if (g.date < cutoff && !kept.has(g.id) && !record.has(g.id)) remove.push({ uid: unit.uid, id: g.id });
    }
  }
}

/**
 * The kinds that can add, take out, mark or limit a picture the plan and the counts look at: a save
 * of any other kind (a weight, a money entry) leaves them as they were.
 */
const PICTURE_KINDS: readonly string[] = [
  'unit.add', 'unit.photo', 'health', 'problem.report', 'chore.done', 'chore.undo', 'chore.step',
  'pic.add', 'pic.remove', 'photo.submit', 'photo.review', 'photo.delete', 'photo.keep', 'photo.cleanup', 'farm.set',
];

/** A photo on a chore check-off or step, with the day it was for. */
interface ChorePicture {
  photo: string;
  date: string;
}

/**
 * Every chore check-off's and step's photo, in the state's order: the plan and the counts both read
 * them, and most of a big farm's chore records carry none.
 */
const chorePictures = perState(
  (state: AppState): ChorePicture[] => {
    const pictures: ChorePicture[] = [];
    for (const done of state.choreDone.values()) if (done.photo) pictures.push({ photo: done.photo, date: done.date });
    for (const [key, ticks] of state.choreSteps) {
      // The day is read from the key only for a step that has a photo.
      for (const tick of ticks.values()) if (tick.photo) pictures.push({ photo: tick.photo, date: key.slice(key.lastIndexOf('|') + 1) });
    }
    return pictures;
  },
  { changedBy: PICTURE_KINDS },
);

function planChores(state: AppState, kept: Set<string>, today: string, choreDays: number): string[] {
  if (choreDays <= 0) return [];
  const cutoff = addDays(today, -choreDays);
  const thin: string[] = [];
  const listed = new Set<string>();
  const take = (photo: string | null, date: string): void => {
    if (!photo || date >= cutoff || kept.has(photo) || state.photoThin.has(photo) || listed.has(photo)) return;
    listed.add(photo);
    thin.push(photo);
  };
  for (const picture of chorePictures(state)) take(picture.photo, picture.date);
  for (const back of state.choreBacks) take(back.photo, back.date);
  return thin;
}

export function cleanupPlan(state: AppState, today: string): CleanupPlan {
  const kept = keptSet(state);
  const declinedBefore = addDays(today, -DECLINED_DAYS);
  const declined = [...state.photoSubs.values()]
    .filter((s) => s.status === 'declined' && s.decided && s.decided.at.slice(0, 10) < declinedBefore && !state.photoKept.has(s.photo))
    .map((s) => s.photo);
  const remove: CleanupPlan['remove'] = [];
  for (const unit of state.units.values()) planUnit(state, unit, kept, today, remove);
  return { remove, thin: planChores(state, kept, today, photoKeepLimits(state).choreDays), declined };
}

/** The day's plan, made once per state and day: the Photos card and the daily clean-up share it. */
export const dayCleanupPlan = perStateByKey(cleanupPlan, { changedBy: PICTURE_KINDS });

/** How many pictures of each sort the farm keeps; counted once per state. */
export const pictureCounts = perState(countPictures, { changedBy: PICTURE_KINDS });

function countPictures(state: AppState): PictureCounts {
  let records = state.problems.size;
  let fun = 0;
  let kid = 0;
  for (const unit of state.units.values()) {
    records += recordPictures(unit).length + unit.gallery.filter((g) => !g.kid).length + unit.health.reduce((n, h) => n + h.photos.length, 0);
    kid += unit.gallery.filter((g) => g.kid).length;
    fun += (unit.funPhotos ?? []).filter((p) => !state.photoGone.has(p.id)).length;
  }
  let chore = 0;
  let choreThin = 0;
  for (const { photo } of chorePictures(state)) {
    if (state.photoThin.has(photo)) choreThin += 1;
    else chore += 1;
  }
  return { records, fun, kid, chore, choreThin, total: records + fun + kid + chore + choreThin };
}

/** The space estimate: full pictures at 350 KB, previews at 25 KB; "344 MB" or "1.2 GB". */
export function sizeEstimate(counts: PictureCounts): string {
  const mb = Math.round(((counts.total - counts.choreThin) * 350 + counts.choreThin * 25) / 1024);
  return mb >= 1024 ? `${(mb / 1024).toFixed(1)} GB` : `${mb} MB`;
}
