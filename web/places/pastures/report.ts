// A paddock's season report: days grazed, animal-days by species and per acre, the rests between
// stays and the grass checks of the period.
import { firstIndex } from '../../shared/sorted/first-index';
import { dayNumber, daysBetween, yearOf } from '../../core/dates';
import type { AppState } from '../../core/state/app-state';
import type { GrassCheck, Graze } from '../../core/state/types/pastures';
import { daysInRange } from '../../shared/calendar/seasons-weeks';
import { acresOf } from './measure';
import { roundTo } from '../numbers';
import { grassChecksAt, grazesAt, paddockAt, sumHeads } from './queries';

export interface ReportMove {
  g: Graze;
  days: number;
  animalDays: number;
}

export interface SpeciesRow {
  species: string;
  days: number;
  animalDays: number;
  perAcre: number | null;
}

export interface Rest {
  from: string;
  to: string | null;
  days: number;
}

export interface PaddockReport {
  from: string;
  to: string;
  acres: number | null;
  moves: ReportMove[];
  species: SpeciesRow[];
  totalAnimalDays: number;
  totalPerAcre: number | null;
  daysGrazed: number;
  rests: Rest[];
  checks: GrassCheck[];
}

type Span = [start: number, end: number];

/** Distinct days covered by the spans (start inclusive, end exclusive). */
function coveredDays(spans: Span[]): number {
  spans.sort((a, b) => a[0] - b[0]);
  let total = 0;
  let reach = -Infinity;
  for (const [start, end] of spans) {
    const from = Math.max(start, reach);
    if (end > from) total += end - from;
    reach = Math.max(reach, end);
  }
  return total;
}

/** First index whose stay began on or after the day. */
function firstFrom(stays: readonly Graze[], date: string): number {
  return firstIndex(stays, (stay) => stay.date < date);
}

/** The rests between the stays begun by today, found in one pass over the stays oldest first. */
function restsOf(stays: readonly Graze[], from: string, to: string, today: string): Rest[] {
  // The furthest end (date out, or open) of the stays up to each index.
  const reach: number[] = [];
  let far = -Infinity;
  for (const g of stays) {
    far = Math.max(far, g.out === null ? Infinity : dayNumber(g.out));
    reach.push(far);
  }
  const rests: Rest[] = [];
  const starts = new Set<string>();
  stays.forEach((g, i) => {
    if (g.out === null) return;
    const out = g.out;
    // A stay begun before the out date and still on after it keeps the paddock grazed; one that
    // begins on the out date ends the rest there, after 0 days.
    const before = firstFrom(stays, out) - 1;
    if (before >= 0 && reach[before]! > dayNumber(out)) return;
    let j = firstFrom(stays, out);
    if (j === i) j += 1;
    const next = stays[j];
    const end = next ? next.date : null;
    const days = Math.max(0, daysBetween(out, end ?? today));
    if ((end ?? today) < from || out > to || starts.has(out)) return;
    starts.add(out);
    rests.push({ from: out, to: end, days });
  });
  return rests;
}

export function paddockReport(state: AppState, place: string, from: string, to: string, today: string): PaddockReport {
  const acres = acresOf(paddockAt(state, place)?.m2);
  const stays = grazesAt(state, place).filter((g) => g.date <= today);
  const fromDay = dayNumber(from);
  const moves: ReportMove[] = [];
  const grazed: Span[] = [];
  const bySpecies = new Map<string, { spans: Span[]; animalDays: number }>();
  for (const g of stays) {
    if (g.date > to) continue;
    const days = daysInRange(g, from, to, today);
    if (days <= 0 && (g.date < from || g.date > to)) continue;
    moves.push({ g, days, animalDays: days * sumHeads(g.heads) });
    const start = Math.max(dayNumber(g.date), fromDay);
    const span: Span = [start, start + days];
    grazed.push(span);
    for (const [species, head] of Object.entries(g.heads)) {
      if (!(head > 0)) continue;
      let row = bySpecies.get(species);
      if (!row) bySpecies.set(species, (row = { spans: [], animalDays: 0 }));
      row.spans.push([...span]);
      row.animalDays += head * days;
    }
  }
  const species = [...bySpecies]
    .sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0))
    .map(([id, row]) => ({ species: id, days: coveredDays(row.spans), animalDays: row.animalDays, perAcre: acres ? roundTo(row.animalDays / acres, 1) : null }));
  const totalAnimalDays = species.reduce((sum, s) => sum + s.animalDays, 0);
  return {
    from,
    to,
    acres: acres === null ? null : roundTo(acres, 3),
    moves,
    species,
    totalAnimalDays,
    totalPerAcre: acres ? roundTo(totalAnimalDays / acres, 1) : null,
    daysGrazed: coveredDays(grazed),
    rests: restsOf(stays, from, to, today),
    checks: grassChecksAt(state, place).filter((c) => c.date >= from && c.date <= to),
  };
}

/** The years the paddock's report can show, newest first: this year and every year of its records. */
export function reportYears(state: AppState, place: string, today: string): number[] {
  const years = new Set<number>([yearOf(today)]);
  for (const g of grazesAt(state, place)) {
    years.add(yearOf(g.date));
    if (g.out) years.add(yearOf(g.out));
  }
  for (const c of grassChecksAt(state, place)) years.add(yearOf(c.date));
  return [...years].sort((a, b) => b - a);
}
