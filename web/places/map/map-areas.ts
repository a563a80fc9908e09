// The outlined areas as stored: an area arrives whole from other devices, so one whose corners are not
// at least three pairs of finite numbers is left out, and a pinned label that is not two numbers is absent.
import type { FarmSettings } from '../../core/state/farm-settings';
import type { Point } from './geometry';

export interface ShownArea {
  loc: string;
  pts: Point[];
  lab: [number, number] | null;
}

function pair(value: unknown): [number, number] | null {
  if (!Array.isArray(value) || value.length !== 2) return null;
  const [x, y] = value as unknown[];
  return typeof x === 'number' && typeof y === 'number' && Number.isFinite(x) && Number.isFinite(y) ? [x, y] : null;
}

export function readArea(raw: unknown): ShownArea | null {
  if (typeof raw !== 'object' || raw === null) return null;
  const { loc, pts, lab } = raw as Record<string, unknown>;
  if (typeof loc !== 'string' || !Array.isArray(pts) || pts.length < 3) return null;
  const corners = pts.map(pair);
  if (corners.some((p) => p === null)) return null;
  return { loc, pts: corners as Point[], lab: pair(lab) };
}

/** The stored list, whatever it holds. */
export function storedAreas(farm: Pick<FarmSettings, 'mapAreas'>): unknown[] {
  return Array.isArray(farm.mapAreas) ? farm.mapAreas : [];
}

/** The areas that can be drawn, in their stored order. */
export function mapAreas(farm: Pick<FarmSettings, 'mapAreas'>): ShownArea[] {
  return storedAreas(farm).map(readArea).filter((a): a is ShownArea => a !== null);
}
