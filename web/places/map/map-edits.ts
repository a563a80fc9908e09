// The map's changes to the farm settings: each is one `farm.set` of the whole area list. Areas of
// other places are written back as they were stored.
import type { NewRecord } from '../../core/log/new-record';
import { farmSet } from '../../core/records/farm-settings';
import type { AppState } from '../../core/state/app-state';
import type { MapArea } from '../../core/state/farm-settings';
import { samePlace } from '../../core/queries/place-list';
import type { Point } from './geometry';
import { storedAreas } from './map-areas';

const round = (n: number, decimals: number): number => Math.round(n * 10 ** decimals) / 10 ** decimals;
const clamp01 = (n: number): number => Math.min(1, Math.max(0, n));

function locOf(raw: unknown): unknown {
  return typeof raw === 'object' && raw !== null ? (raw as { loc?: unknown }).loc : undefined;
}

function others(state: AppState, place: string): MapArea[] {
  return storedAreas(state.farm).filter((a) => !samePlace(locOf(a), place)) as MapArea[];
}

export function hasArea(state: AppState, place: string): boolean {
  return storedAreas(state.farm).some((a) => samePlace(locOf(a), place));
}

/** A tapped corner as fractions of the shown map, held within 0 … 1. */
export function cornerAt(x: number, y: number, W: number, H: number): [number, number] {
  return [clamp01(x / W), clamp01(y / H)];
}

/** The place's new outline; a redone outline loses its pinned label. */
export function outlineEvent(state: AppState, place: string, corners: readonly Point[]): NewRecord {
  const pts = corners.map(([x, y]) => [round(clamp01(x), 3), round(clamp01(y), 3)]);
  return farmSet({ mapAreas: [...others(state, place), { loc: place, pts }] });
}

export function removeOutlineEvent(state: AppState, place: string): NewRecord {
  return farmSet({ mapAreas: others(state, place) });
}

export function pinLabelEvent(state: AppState, place: string, left: number, top: number, W: number, H: number): NewRecord {
  const areas = storedAreas(state.farm).map((a) =>
    samePlace(locOf(a), place) ? { ...(a as MapArea), lab: [round(left / W, 4), round(top / H, 4)] } : a,
  );
  return farmSet({ mapAreas: areas as MapArea[] });
}

export function autoPlaceEvent(state: AppState): NewRecord {
  const areas = storedAreas(state.farm).map((a) => {
    if (typeof a !== 'object' || a === null) return a;
    const { lab: _lab, ...rest } = a as MapArea;
    return rest;
  });
  return farmSet({ mapAreas: areas as MapArea[] });
}

export function newPictureEvent(id: string): NewRecord {
  return farmSet({ mapPhoto: id, mapAreas: [] });
}
