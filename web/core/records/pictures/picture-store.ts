// The marks that steer the picture store: deleted everywhere, kept from
// clean-up, and thinned to the preview.
import type { EventData } from '../../log/event';
import type { AppState } from '../../state/app-state';
import { asText, isRecord } from '../../state/event-data';
import type { Unit } from '../../state/unit-types';
import { recordMaker } from '../../log/new-record';
import { dropFunPicture } from './picture-holders';
import { forgetPictureRefs } from './picture-refs';

/** Forgets a picture everywhere it is referenced. */
export function forgetPhoto(state: AppState, photo: string): void {
  forgetPictureRefs(state, photo);
  if (state.farm.logo === photo) state.farm.logo = null;
  state.photoKept.delete(photo);
  state.photoGone.add(photo);
}

function deletePhoto(state: AppState, data: EventData): void {
  const photo = asText(data.photo);
  if (photo) forgetPhoto(state, photo);
}

function keepPhoto(state: AppState, data: EventData): void {
  const photo = asText(data.photo);
  if (!photo) return;
  if (data.keep === false) state.photoKept.delete(photo);
  else state.photoKept.add(photo);
}

/** Drops a child's picture from a unit's fun pictures and its kid gallery entries. */
function dropKidPicture(unit: Unit, photo: string): void {
  dropFunPicture(unit, photo);
  if (unit.gallery.some((g) => g.id === photo && g.kid)) unit.gallery = unit.gallery.filter((g) => !(g.id === photo && g.kid));
}

function cleanUpPhotos(state: AppState, data: EventData): void {
  if (Array.isArray(data.remove)) {
    for (const item of data.remove) {
      if (!isRecord(item)) continue;
      const photo = asText(item.id);
      const unit = state.units.get(asText(item.uid));
      if (!photo || state.photoKept.has(photo) || !unit) continue;
      dropKidPicture(unit, photo);
      state.photoGone.add(photo);
    }
  }
  if (Array.isArray(data.thin)) {
    for (const item of data.thin) {
      const photo = asText(item);
      if (photo && !state.photoKept.has(photo)) state.photoThin.add(photo);
    }
  }
}

/** A picture deleted everywhere. */
export const photoDelete = recordMaker<{ photo: string; by: string | null }>('photo.delete');
/** A picture kept from the clean-up, or left to it again. */
export const photoKeep = recordMaker<{ photo: string; keep: boolean }>('photo.keep');

export const pictureStoreKinds = {
  'photo.delete': deletePhoto,
  'photo.keep': keepPhoto,
  'photo.cleanup': cleanUpPhotos,
};
