// A unit's head shot, tag pictures, gallery and fun pictures.
import { isRestricted } from '../../authority/device-authority';
import { localDateOf } from '../../dates';
import type { EventData, LogEvent } from '../../log/event';
import type { AppState } from '../../state/app-state';
import { asText, copyData, textOrNull } from '../../state/event-data';
import type { GalleryPicture } from '../../state/types/animals';
import type { Unit } from '../../state/unit-types';
import { notePicture } from '../pictures/picture-refs';
import type { KindTable } from '../kind-table';
import { recordMaker } from '../../log/new-record';
import { unitOf } from './unit-records';

function inGallery(unit: Unit, id: string): boolean {
  return unit.gallery.some((p) => p.id === id);
}

/** Puts a picture that is being replaced into the gallery, once. */
function keepInGallery(unit: Unit, old: string | null, caption: string, ev: LogEvent): void {
  if (old && !inGallery(unit, old)) unit.gallery.push({ id: old, caption, date: localDateOf(ev.at) });
}

function changeGallery(unit: Unit, data: EventData, ev: LogEvent): void {
  if (data.remove) {
    const id = asText(data.remove);
    unit.gallery = unit.gallery.filter((p) => p.id !== id);
    return;
  }
  const photo = textOrNull(data.photo);
  if (!photo || inGallery(unit, photo)) return;
  const picture: GalleryPicture = { id: photo, caption: asText(data.caption), date: textOrNull(data.date) ?? localDateOf(ev.at) };
  if (data.by !== undefined && data.by !== null) picture.by = copyData(data.by);
  if (data.kid) picture.kid = true;
  unit.gallery.push(picture);
}

function addFunPhoto(unit: Unit, data: EventData, ev: LogEvent): void {
  const photo = textOrNull(data.photo);
  if (!photo) return;
  unit.funPhoto = photo;
  (unit.funPhotos ??= []).push({ id: photo, date: textOrNull(data.date) ?? localDateOf(ev.at), by: data.by === undefined ? null : copyData(data.by) });
}

function setPhoto(state: AppState, data: EventData, ev: LogEvent): void {
  const unit = unitOf(state, data);
  if (!unit) return;
  const slot = data.slot;
  if (isRestricted(state, ev) && !((slot === 'gallery' && !data.remove) || slot === 'fun')) return;
  const photo = textOrNull(data.photo);
  switch (slot) {
    case 'id':
      if (data.keepOld) keepInGallery(unit, unit.idPhoto, 'Earlier tag / tattoo picture', ev);
      unit.idPhoto = photo;
      break;
    case 'id2':
      if (data.keepOld) keepInGallery(unit, unit.idPhoto2, 'Earlier right-ear picture', ev);
      unit.idPhoto2 = photo;
      break;
    case 'gallery':
      changeGallery(unit, data, ev);
      break;
    case 'fun':
      addFunPhoto(unit, data, ev);
      break;
    default:
      if (data.keepOld) keepInGallery(unit, unit.photo, 'Earlier head shot', ev);
      unit.photo = photo;
  }
  notePicture(state, photo, 'unit', unit.uid);
}

/** A picture put in a slot of a unit, a gallery picture added or taken out, or the head shot changed. */
export const unitPhoto = recordMaker<{
  uid: string;
  photo?: string;
  slot?: 'main' | 'id' | 'id2' | 'gallery' | 'fun';
  caption?: string;
  by?: string | null;
  kid?: boolean;
  date?: string;
  remove?: string;
  keepOld?: boolean;
}>('unit.photo');

export const unitPhotoKinds: KindTable = {
  'unit.photo': setPhoto,
};
