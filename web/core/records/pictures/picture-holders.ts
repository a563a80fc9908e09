// How each kind of record that can point to a picture forgets it. Each
// forgetter finds the record by its key and clears only fields that still
// hold the picture, so a reference noted earlier and changed since is harmless.
import type { AppState } from '../../state/app-state';
import type { Unit } from '../../state/unit-types';

export type PictureHolder =
  | 'unit' // key: uid; head shot, tag pictures, gallery, fun pictures, health entries
  | 'money' // key: mid
  | 'choreDone' // key: "<cid>|<date>"
  | 'choreSteps' // key: "<cid>|<date>"
  | 'choreBack' // key: the send-back's position in choreBacks
  | 'problem' // key: problem id; its picture and its fix's
  | 'photoSub' // key: submission id
  | 'grassCheck'; // key: check id

type Forget = (state: AppState, key: string, photo: string) => void;

/** Takes a picture out of a unit's fun pictures; the latest one left becomes its fun picture. */
export function dropFunPicture(unit: Unit, photo: string): void {
  if (!unit.funPhotos?.some((f) => f.id === photo)) return;
  unit.funPhotos = unit.funPhotos.filter((f) => f.id !== photo);
  if (unit.funPhoto === photo) unit.funPhoto = unit.funPhotos[unit.funPhotos.length - 1]?.id ?? null;
}

function forgetInUnit(state: AppState, uid: string, photo: string): void {
  const unit = state.units.get(uid);
  if (!unit) return;
  if (unit.photo === photo) unit.photo = null;
  if (unit.idPhoto === photo) unit.idPhoto = null;
  if (unit.idPhoto2 === photo) unit.idPhoto2 = null;
  if (unit.gallery.some((g) => g.id === photo)) unit.gallery = unit.gallery.filter((g) => g.id !== photo);
  dropFunPicture(unit, photo);
  for (const entry of unit.health) {
    if (Array.isArray(entry.photos) && entry.photos.includes(photo)) entry.photos = entry.photos.filter((p) => p !== photo);
  }
}

export const PICTURE_HOLDERS: Readonly<Record<PictureHolder, Forget>> = {
  unit: forgetInUnit,
  money: (state, mid, photo) => {
    const row = state.money.get(mid);
    if (row?.photo === photo) row.photo = null;
  },
  choreDone: (state, key, photo) => {
    const done = state.choreDone.get(key);
    if (done?.photo === photo) done.photo = null;
  },
  choreSteps: (state, key, photo) => {
    for (const tick of state.choreSteps.get(key)?.values() ?? []) if (tick.photo === photo) tick.photo = null;
  },
  choreBack: (state, index, photo) => {
    const back = state.choreBacks[Number(index)];
    if (back?.photo === photo) back.photo = null;
  },
  problem: (state, id, photo) => {
    const problem = state.problems.get(id);
    if (!problem) return;
    if (problem.photo === photo) problem.photo = '';
    if (problem.fixed?.photo === photo) problem.fixed.photo = null;
  },
  photoSub: (state, id, photo) => {
    if (state.photoSubs.get(id)?.photo === photo) state.photoSubs.delete(id);
  },
  grassCheck: (state, id, photo) => {
    const check = state.grassChecks.get(id);
    if (check?.photo === photo) check.photo = null;
  },
};
