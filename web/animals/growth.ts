// Growth figures of an animal from its weights: average daily gains, the date a target weight should
// be reached, and litter-mates ranked by gain. Kilograms and kilograms a day, unrounded.
import { addDays, daysBetween, isDate } from '../core/dates';
import { weightsOf } from '../core/queries/weights';
import type { AppState } from '../core/state/app-state';

export interface WeightPoint {
  date: string;
  kg: number;
}

export interface ProjectGrowth {
  from: string;
  to: string | null;
  start: WeightPoint;
  end: WeightPoint;
  days: number;
  gain: number;
  adg: number;
}

export interface WeightSummary {
  points: WeightPoint[];
  overall: number | null;
  last: number | null;
  d30: number | null;
  fromBirth: number | null;
  days: number;
  gain: number;
  project: ProjectGrowth | null;
}

/** The ~30-day gain runs from the latest weight at least this many days before the last one. */
export const D30_MIN_DAYS = 21;

const perDay = (from: WeightPoint, to: WeightPoint): number | null => {
  const days = daysBetween(from.date, to.date);
  return days > 0 ? (to.kg - from.kg) / days : null;
};

function projectOf(points: readonly WeightPoint[], from: string | null, to: string | null): ProjectGrowth | null {
  if (!from || points.length < 2) return null;
  const start = points.find((p) => p.date >= from);
  if (!start || (to && start.date > to)) return null;
  const after = points.filter((p) => p.date > start.date && (!to || p.date <= to));
  const end = after[after.length - 1];
  if (!end) return null;
  const days = daysBetween(start.date, end.date);
  if (days <= 0) return null;
  const gain = end.kg - start.kg;
  return { from, to: to || null, start, end, days, gain, adg: gain / days };
}

/**
 * The animal's weights and gains. Weights of one date keep the order they were recorded in, the
 * later one counting as the last. Weights without a readable date take no part.
 */
export function weightSummary(state: AppState, uid: string): WeightSummary {
  const points = weightsOf(state, uid).filter((w) => isDate(w.date)).map((w) => ({ date: w.date, kg: w.kg }));
  const summary: WeightSummary = { points, overall: null, last: null, d30: null, fromBirth: null, days: 0, gain: 0, project: null };
  const first = points[0];
  const last = points[points.length - 1];
  const previous = points[points.length - 2];
  if (!first || !last || !previous) return summary;
  summary.days = daysBetween(first.date, last.date);
  summary.gain = last.kg - first.kg;
  summary.overall = perDay(first, last);
  summary.last = perDay(previous, last);
  for (let i = points.length - 2; i >= 0; i--) {
    const p = points[i]!;
    if (daysBetween(p.date, last.date) >= D30_MIN_DAYS) {
      summary.d30 = perDay(p, last);
      break;
    }
  }
  const unit = state.units.get(uid);
  if (unit) {
    summary.project = projectOf(points, unit.projStart, unit.projEnd);
    if (unit.birth && first.date === unit.birth) {
      const days = daysBetween(unit.birth, last.date);
      if (days > 0) summary.fromBirth = (last.kg - first.kg) / days;
    }
  }
  return summary;
}

/** The date the target should be reached at the ~30-day rate (else the overall one); null without a gain. */
export function targetWeightDate(summary: WeightSummary, targetKg: number): string | null {
  const last = summary.points[summary.points.length - 1];
  const rate = summary.d30 ?? summary.overall;
  if (!last || rate === null || !(rate > 0)) return null;
  if (last.kg >= targetKg) return last.date;
  return addDays(last.date, Math.ceil((targetKg - last.kg) / rate));
}

export interface RankedGain {
  uid: string;
  adg: number | null;
  g: WeightSummary;
}

/** The gain litter-mates are ranked by: the project's, else ~30 days, else overall. */
export function rankingGain(summary: WeightSummary): number | null {
  return summary.project?.adg ?? summary.d30 ?? summary.overall;
}

/** Ranks below every real gain. */
export const NO_GAIN = -1_000_000_000;

/** Best gain first; animals without a gain last; ties keep the order given. */
export function rankByGain(state: AppState, uids: readonly string[]): RankedGain[] {
  const ranked = uids.map((uid) => {
    const g = weightSummary(state, uid);
    return { uid, adg: rankingGain(g), g };
  });
  return ranked.sort((a, b) => (b.adg ?? NO_GAIN) - (a.adg ?? NO_GAIN));
}
