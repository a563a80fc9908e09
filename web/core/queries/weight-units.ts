// Weights are stored in kilograms and shown in the farm's unit.
import type { FarmSettings } from '../state/farm-settings';

export const LB_PER_KG = 2.20462;
export const OZ_PER_KG = 35.274;

export type UnitSystem = FarmSettings['units'];

function roundTo(value: number, decimals: number): number {
  const f = 10 ** decimals;
  return Math.round(value * f) / f;
}

export function weightUnit(units: UnitSystem): 'kg' | 'lb' {
  return units === 'metric' ? 'kg' : 'lb';
}

export function toDisplayWeight(kg: number, units: UnitSystem): number {
  return units === 'metric' ? kg : kg * LB_PER_KG;
}

export function formatWeight(kg: number, units: UnitSystem): string {
  if (units === 'metric') return kg < 1 ? `${Math.round(kg * 1000)} g` : `${roundTo(kg, 2)} kg`;
  const lb = kg * LB_PER_KG;
  return lb < 2 ? `${roundTo(lb * 16, 1)} oz` : `${roundTo(lb, 2)} lb`;
}

// One number with at most one decimal point, then an optional unit.
const WEIGHT_RE = /^(\d+(?:\.\d*)?|\.\d+)\s*(kg|g|lbs|lb|oz)?$/;

const PER_KG: Readonly<Record<string, number>> = { kg: 1, g: 1000, oz: OZ_PER_KG, lb: LB_PER_KG, lbs: LB_PER_KG };

/** Kilograms from a typed weight ("2,5 kg", "300 g", "12"), or null. */
export function parseWeight(text: string, units: UnitSystem): number | null {
  const typed = String(text ?? '').trim().toLowerCase().replace(',', '.');
  const m = WEIGHT_RE.exec(typed);
  if (!m) return null;
  const n = Number(m[1]);
  if (!Number.isFinite(n) || n <= 0) return null;
  const unit = m[2] ?? weightUnit(units);
  return n / (PER_KG[unit] ?? 1);
}
