// Units of the pasture records: areas kept in square metres, grass heights in centimetres, and the
// paddock's key (its place path, lower case).
import { roundTo } from '../numbers';
import type { AppState } from '../../core/state/app-state';
import type { Paddock } from '../../core/state/types/pastures';
import { normPath } from '../../core/queries/place-list';

export const SQM_PER_ACRE = 4046.8564224;
export const SQM_PER_SQFT = 0.09290304;
export const CM_PER_INCH = 2.54;

/** The starter grass condition words, used while the farm has none of its own. */
export const GRASS_WORDS = ['Short', 'Grazed', 'Recovering', 'Ready'] as const;

export function normPaddockPath(text: unknown): string {
  return normPath(text ?? '');
}

export function paddockKey(text: unknown): string {
  return normPaddockPath(text).toLowerCase();
}

export function samePaddock(a: unknown, b: unknown): boolean {
  return paddockKey(a) === paddockKey(b);
}

export function toSquareMetres(value: number, unit: string): number {
  return value * (unit === 'sqft' ? SQM_PER_SQFT : SQM_PER_ACRE);
}

export function fromSquareMetres(m2: number, unit: string): number {
  return m2 / (unit === 'sqft' ? SQM_PER_SQFT : SQM_PER_ACRE);
}

export function acresOf(m2: number | null | undefined): number | null {
  return typeof m2 === 'number' && m2 > 0 ? m2 / SQM_PER_ACRE : null;
}

const thousands = new Intl.NumberFormat('en-US', { maximumFractionDigits: 0 });

/** "2.5 acres", "1 acre", "12,000 sq ft"; "" without a size. */
export function paddockSizeText(paddock: Pick<Paddock, 'm2' | 'unit'> | null | undefined): string {
  if (!paddock || !(typeof paddock.m2 === 'number' && paddock.m2 > 0)) return '';
  if (paddock.unit === 'sqft') return `${thousands.format(Math.round(fromSquareMetres(paddock.m2, 'sqft')))} sq ft`;
  const acres = roundTo(fromSquareMetres(paddock.m2, 'ac'), 2);
  return `${acres} acre${acres === 1 ? '' : 's'}`;
}

export function heightValue(cm: number | null | undefined, metric: boolean): number | null {
  if (typeof cm !== 'number' || !Number.isFinite(cm)) return null;
  return roundTo(metric ? cm : cm / CM_PER_INCH, 1);
}

/** "12.5 cm" or "4.9 in"; "" without a height. */
export function heightText(cm: number | null | undefined, metric: boolean): string {
  const value = heightValue(cm, metric);
  return value === null ? '' : `${value} ${metric ? 'cm' : 'in'}`;
}

export function toCentimetres(value: number, metric: boolean): number {
  return metric ? value : value * CM_PER_INCH;
}

export function isMetric(state: AppState): boolean {
  return state.farm.units === 'metric';
}

/** The farm's own grass words, else the starter words. */
export function grassWordList(state: AppState): string[] {
  const own = Array.isArray(state.farm.grassWords)
    ? state.farm.grassWords.map((w) => (typeof w === 'string' ? w.trim() : '')).filter((w) => w !== '')
    : [];
  return own.length > 0 ? own : [...GRASS_WORDS];
}
