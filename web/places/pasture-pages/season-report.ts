// The season report card of a paddock: days grazed and animal-days by species, the rests and the
// grass heights of the chosen year and period.
import { speciesLabel } from '../../animals';
import { speciesIcon } from '../../shared/icons';
import { farmHemisphere } from '../../core/queries/chore-schedule/seasons';
import { shortDate } from '../../core/dates';
import { esc } from '../../core/kit/escape';
import { seasonRange, type CalendarPeriod } from '../../shared/calendar/seasons-weeks';
import { heightValue, isMetric, paddockSizeText } from '../pastures/measure';
import { paddockAt } from '../pastures/queries';
import { paddockReport, reportYears } from '../pastures/report';
import { heightSparkline, type HeightPoint } from './height-sparkline';
import type { PastureView } from './pasture-view';

export const PERIODS: readonly [CalendarPeriod, string][] = [
  ['year', 'Whole year'],
  ['spring', 'Spring'],
  ['summer', 'Summer'],
  ['fall', 'Fall'],
  ['winter', 'Winter'],
];

export interface ReportChoice {
  year: number | null;
  period: CalendarPeriod;
}

/** A date with its year whatever today is. */
export function datedShort(date: string): string {
  return shortDate(date, '');
}

/** The kept year when the paddock offers it, else its newest year. */
export function reportYear(view: PastureView, place: string, kept: number | null): number {
  const years = reportYears(view.state(), place, view.today());
  return kept !== null && years.includes(kept) ? kept : years[0]!;
}

function speciesTable(report: ReturnType<typeof paddockReport>): string {
  const sized = report.acres !== null;
  const head = `<tr><th>Animal</th><th>Days grazed</th><th>Animal-days</th>${sized ? '<th>Animal-days per acre</th>' : ''}</tr>`;
  const rows = report.species
    .map(
      (s) =>
        `<tr><td>${esc(`${speciesIcon(s.species)} ${speciesLabel(s.species)}`)}</td><td>${s.days}</td><td>${s.animalDays}</td>` +
        (sized ? `<td>${esc(s.perAcre ?? '')}</td>` : '') +
        `</tr>`,
    )
    .join('');
  const all =
    `<tr><td><b>All</b></td><td><b>${report.daysGrazed}</b></td><td><b>${report.totalAnimalDays}</b></td>` +
    (sized ? `<td><b>${esc(report.totalPerAcre ?? '')}</b></td>` : '') +
    `</tr>`;
  return (
    `<div class="hscroll"><table class="tbl reportTbl">${head}${rows}${all}</table></div>` +
    `<p class="muted">Animal-days = head × days on. ${sized ? 'Per acre = animal-days ÷ acres.' : ''}</p>`
  );
}

function restsPart(report: ReturnType<typeof paddockReport>): string {
  if (report.rests.length === 0) return '<h3>Rest periods</h3><p class="muted">None in this period.</p>';
  const rows = report.rests
    .map((r) => `<li>${esc(`${datedShort(r.from)} - ${r.to === null ? 'now' : datedShort(r.to)}`)}: <b>${r.days}</b> days</li>`)
    .join('');
  return `<h3>Rest periods</h3><ul class="tl">${rows}</ul>`;
}

function heightsPart(view: PastureView, report: ReturnType<typeof paddockReport>): string {
  const metric = isMetric(view.state());
  const checks = report.checks.filter((c) => heightValue(c.cm, metric) !== null);
  if (checks.length === 0) return '<h3>Grass height</h3><p class="muted">No heights in this period.</p>';
  const points: HeightPoint[] = checks.map((c) => ({ date: c.date, height: heightValue(c.cm, metric)! }));
  const rows = checks
    .map((c) => `<tr><td>${esc(datedShort(c.date))}</td><td>${esc(heightValue(c.cm, metric))}</td><td>${esc(c.cond)}</td></tr>`)
    .join('');
  return (
    `<h3>Grass height</h3>${points.length >= 2 ? heightSparkline(points) : ''}` +
    `<div class="hscroll"><table class="tbl"><tr><th>Date</th><th>Height (${metric ? 'cm' : 'in'})</th><th>Condition</th></tr>${rows}</table></div>`
  );
}

export function seasonReportCard(view: PastureView, place: string, choice: ReportChoice): string {
  const state = view.state();
  const years = reportYears(state, place, view.today());
  const year = reportYear(view, place, choice.year);
  const range = seasonRange(year, choice.period, farmHemisphere(state));
  const report = paddockReport(state, place, range.from, range.to, view.today());
  const size = paddockSizeText(paddockAt(state, place));
  const yearChips = years
    .map((y) => `<button type="button" class="chip${y === year ? ' on' : ''}" data-year="${y}">${y}</button>`)
    .join('');
  const periodChips = PERIODS.map(
    ([p, label]) => `<button type="button" class="chip${p === choice.period ? ' on' : ''}" data-period="${p}">${esc(label)}</button>`,
  ).join('');
  const rangeLine =
    `${datedShort(range.from)} - ${datedShort(range.to)}` +
    (size ? ` · ${size}` : " · Type the paddock's size (✏️ Edit paddock) to see animal-days per acre.");
  return (
    `<section class="card seasonReport"><h2>📊 Season report</h2>` +
    `<div class="bar">${yearChips}</div><div class="bar">${periodChips}</div>` +
    `<p class="muted">${esc(rangeLine)}</p>` +
    (report.species.length > 0 ? speciesTable(report) : '<p class="muted">No grazing in this period.</p>') +
    restsPart(report) +
    heightsPart(view, report) +
    `</section>`
  );
}
