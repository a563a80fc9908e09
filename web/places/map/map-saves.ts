// What each of the map card's buttons saves, read from what was tapped: the records with their
// toast, or the refusal (shown in the card at its control; nothing is written).
import { refusal, type Refusal } from '../../core/kit/refusal';
import type { NewRecord } from '../../core/log/new-record';
import type { AppState } from '../../core/state/app-state';
import type { Point } from './geometry';
import { autoPlaceEvent, hasArea, newPictureEvent, outlineEvent, removeOutlineEvent } from './map-edits';

export interface MapSave {
  records: NewRecord[];
  toast: string;
}

export const MIN_CORNERS = 3;

/** ✓ Done: the place's outline from its tapped corners. */
export function outlineSave(state: AppState, place: string, corners: readonly Point[]): MapSave | Refusal {
  if (corners.length < MIN_CORNERS) return refusal('A few more corners - tap at least 3 corners around the area.', '#mapDone');
  return { records: [outlineEvent(state, place, corners)], toast: `${place} is on the map` };
}

/** Remove outline: the place's outline taken off, refused when it has none. */
export function removeOutlineSave(state: AppState, place: string): MapSave | Refusal {
  if (!hasArea(state, place)) return refusal(`${place} has no outline`, '#mapPlace');
  return { records: [removeOutlineEvent(state, place)], toast: 'Outline removed' };
}

/** Place the labels automatically again. */
export function autoPlaceSave(state: AppState): MapSave {
  return { records: [autoPlaceEvent(state)], toast: 'Labels placed automatically again' };
}

/** A new map picture (stored under `id`): the outlines of the old one are cleared. */
export function newPictureSave(id: string): MapSave {
  return { records: [newPictureEvent(id)], toast: 'Map saved - now outline your places' };
}
