// The weight chart of the growth card: weights over time in the farm's unit, with the target line.
import { daysBetween, shortDate } from '../../core/dates';
import { esc } from '../../core/kit/escape';
import { toDisplayWeight, type UnitSystem } from '../../core/queries/weight-units';
import type { WeightPoint } from '../growth';
import { showWeight } from '../growth-text';

export const CHART_WIDTH = 560;
export const CHART_HEIGHT = 170;

/** A coordinate to one decimal. */
const c = (n: number): string => String(Math.round(n * 10) / 10);

/** The chart as an SVG, "" with fewer than 2 weights. */
export function weightChart(points: readonly WeightPoint[], targetKg: number | null, units: UnitSystem, today: string): string {
  const first = points[0];
  const last = points[points.length - 1];
  if (!first || !last || points.length < 2) return '';
  const span = Math.max(1, daysBetween(first.date, last.date));
  const shown = points.map((p) => toDisplayWeight(p.kg, units));
  const target = targetKg === null ? null : toDisplayWeight(targetKg, units);
  const values = target === null ? shown : [...shown, target];
  const smallest = Math.min(...values);
  const largest = Math.max(...values);
  const lo = 0.95 * smallest;
  const hi = 1.03 * largest;
  const range = hi - lo || 1;
  const x = (date: string): number => 30 + (daysBetween(first.date, date) / span) * 520;
  const y = (v: number): number => 150 - ((v - lo) / range) * 135;
  let svg = `<svg class="gchart" viewBox="0 0 ${CHART_WIDTH} ${CHART_HEIGHT}" role="img" aria-label="Weight over time">`;
  if (target !== null) {
    const ty = c(y(target));
    svg += `<line class="gtarget" x1="30" y1="${ty}" x2="550" y2="${ty}"/>` +
      `<text class="glab" x="548" y="${c(y(target) - 4)}" text-anchor="end">target</text>`;
  }
  const coords = points.map((p, i) => [c(x(p.date)), c(y(shown[i]!))] as const);
  svg += `<path class="gline" d="${coords.map(([px, py], i) => `${i === 0 ? 'M' : 'L'}${px},${py}`).join(' ')}"/>`;
  svg += points.map((p, i) => {
    const [px, py] = coords[i]!;
    const hover = `${shortDate(p.date, today)}: ${showWeight(p.kg, false, units)}`;
    return `<circle class="gdot" cx="${px}" cy="${py}" r="3.5"><title>${esc(hover)}</title></circle>`;
  }).join('');
  svg += `<text class="glab" x="30" y="166">${esc(shortDate(first.date, today))}</text>` +
    `<text class="glab" x="550" y="166" text-anchor="end">${esc(shortDate(last.date, today))}</text>` +
    `<text class="glab" x="2" y="${c(y(largest) + 4)}">${Math.round(largest)}</text>` +
    `<text class="glab" x="2" y="${c(y(smallest))}">${Math.round(smallest)}</text>`;
  return svg + '</svg>';
}
