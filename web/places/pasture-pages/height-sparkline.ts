// A small line chart of grass heights over time, in the display unit.
import { daysBetween } from '../../core/dates';

export interface HeightPoint {
  date: string;
  height: number;
}

/** The points' positions in the 300 × 60 drawing space; the points in date order. */
export function sparklinePoints(points: readonly HeightPoint[]): [number, number][] {
  if (points.length === 0) return [];
  const d0 = points[0]!.date;
  const span = Math.max(1, daysBetween(d0, points[points.length - 1]!.date));
  const top = Math.max(...points.map((p) => p.height), 0.1);
  return points.map((p) => [Math.round(4 + (daysBetween(d0, p.date) / span) * 292), Math.round(56 - (p.height / top) * 52)]);
}

export function heightSparkline(points: readonly HeightPoint[]): string {
  const xy = sparklinePoints(points);
  const line = xy.map(([x, y]) => `${x},${y}`).join(' ');
  const dots = xy.map(([x, y]) => `<circle cx="${x}" cy="${y}" r="3"/>`).join('');
  return (
    `<svg class="sparkline" viewBox="0 0 300 60" width="300" height="60" role="img" aria-label="Grass height over time">` +
    `<polyline points="${line}" fill="none" stroke="var(--ok)" stroke-width="2.5"/><g fill="var(--ok)">${dots}</g></svg>`
  );
}
