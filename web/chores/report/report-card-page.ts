// The weekly report card page: a card per person, the "Anyone" chores, the farm's week and the legend.
import { addDays, isDate, localToday, shortDate } from '../../core/dates';
import { $ } from '../../core/kit/dom';
import { esc } from '../../core/kit/escape';
import type { AppState } from '../../core/state/app-state';
import { appRoot, pageShell } from '../../core/shell/page-shell';
import { appState } from '../../core/store/records';
import { weekStart } from '../../shared/calendar/seasons-weeks';
import { problemKind } from '../../places';
import { milkText } from '../../core/queries/chore-counts';
import { safeColor } from '../pages/person-chip';
import { MARK_SIGNS, type Tally } from './marks';
import { doerName, reportCardTable } from './report-card-table';
import { markReportCardSeen } from './report-seen';
import { weekReport, type WeekReport } from './week-report';

export const REPORT_CARD_ROOT_ID = 'reportPg';

const NOTE_CHARS = 90;

/** The Monday of the asked week: a valid date's week, else this week; never after this week. */
export function reportWeek(arg: string | undefined, today: string): string {
  const thisWeek = weekStart(today);
  const asked = arg && isDate(arg) ? weekStart(arg) : thisWeek;
  return asked > thisWeek ? thisWeek : asked;
}

export function tallyLine(t: Tally): string {
  return `${MARK_SIGNS.ok} ${t.ok} on time` + (t.late ? ` · ${MARK_SIGNS.late} ${t.late} late` : '') +
    (t.miss ? ` · ${MARK_SIGNS.miss} ${t.miss} missed` : '') + (t.exc ? ` · ${MARK_SIGNS.exc} ${t.exc} excused` : '') +
    (t.todo ? ` · ${MARK_SIGNS.todo} ${t.todo} still to do` : '');
}

function weekLabel(monday: string, thisWeek: string, today: string): string {
  if (monday === thisWeek) return 'This week';
  if (monday === addDays(thisWeek, -7)) return 'Last week';
  return `Week of ${shortDate(monday, today)}`;
}

function personCards(state: AppState, report: WeekReport, today: string): string {
  if (report.people.length === 0) {
    return '<p class="muted">No one has chores of their own this week. Pick who does each chore on the Chores page.</p>';
  }
  return report.people.map((p) => {
    const color = safeColor(p.color);
    const helped = p.helped > 0 ? `<p>${esc(`+ ${p.helped} "Anyone" chore${p.helped === 1 ? '' : 's'} done`)}</p>` : '';
    const pct = p.pct === null ? '<b>-</b><small>nothing due yet</small>' : `<b>${p.pct}%</b><small>on time</small>`;
    return `<section class="card rcperson"${color ? ` style="border-left:6px solid ${color}"` : ''}>` +
      `<div class="rchead"><div><h2>${esc(p.name)}</h2><p>${esc(tallyLine(p.t))}</p>${helped}</div><div class="rcpct">${pct}</div></div>` +
      reportCardTable(state, p.rows, report.from, false, today) + `</section>`;
  }).join('');
}

function anyoneCard(state: AppState, report: WeekReport, today: string): string {
  const { anyone } = report;
  if (anyone.rows.length === 0) return '';
  const by = anyone.by.map((b) => `${doerName(state, b.pid)} ${b.n}`).join(' · ');
  return `<section class="card rcanyone"><h2>Anyone chores</h2><p>${esc(tallyLine(anyone.t))}</p>` +
    (by ? `<p>${esc(`Done by: ${by}`)}</p>` : '') + reportCardTable(state, anyone.rows, report.from, true, today) + `</section>`;
}

function farmWeek(state: AppState, report: WeekReport, today: string): string {
  const lines: string[] = [];
  if (report.eggs > 0 || report.broken > 0 || state.eggs.length > 0) {
    lines.push(`🥚 Eggs ${report.eggs} (${Math.round((report.eggs / 12) * 10) / 10} dozen)` + (report.broken > 0 ? ` · ${report.broken} thrown out` : ''));
  }
  if (report.milkLb > 0 || state.milk.length > 0) lines.push(`🥛 Milk ${milkText(state, report.milkLb)}`);
  const p = report.problems;
  lines.push(p.n === 0 ? '⚠ Problems None reported' : `⚠ Problems ${p.n} reported · ${p.fixed} fixed` + (p.open > 0 ? ` · ${p.open} still open` : ''));
  const listed = p.list.map((x) => `<li>${esc(`${shortDate(x.date, today)} · ${problemKind(x.kind).label}` + (x.note ? `: ${x.note.slice(0, NOTE_CHARS)}` : '') + (x.fixed ? ' ✓ fixed' : ''))}</li>`).join('');
  return `<section class="card rcfarm"><h2>The farm this week</h2>${lines.map((l) => `<p>${esc(l)}</p>`).join('')}` +
    (listed ? `<ul>${listed}</ul>` : '') + `</section>`;
}

export function reportCardMarkup(state: AppState, report: WeekReport, today: string): string {
  const thisWeek = weekStart(today);
  const isThisWeek = report.from === thisWeek;
  return `<section id="${REPORT_CARD_ROOT_ID}" class="reportcard"><h1>📋 Report card <small class="muted">${esc(`${shortDate(report.from, today)} - ${shortDate(report.to, today)}`)}</small></h1>` +
    `<div class="bar noprint"><a class="btn ghost rcnav" href="#/reportcard/${esc(addDays(report.from, -7))}" title="Week before">‹</a>` +
    `<b class="rcweek">${esc(weekLabel(report.from, thisWeek, today))}</b>` +
    (isThisWeek ? `<button type="button" class="btn ghost rcnav" title="Next week" disabled>›</button>` :
      `<a class="btn ghost rcnav" href="#/reportcard/${esc(addDays(report.from, 7))}" title="Next week">›</a>`) +
    `<button type="button" class="btn" data-rcprint>Print / Save</button></div>` +
    (isThisWeek ? '<p class="muted">The week isn\'t over yet - ○ is still to do. The % counts only days that are over (and anything done today).</p>' : '') +
    personCards(state, report, today) + anyoneCard(state, report, today) + farmWeek(state, report, today) +
    '<p class="muted rclegend">✓ on time · ⏰ done late · ✗ missed · E excused by a parent · ○ still to do. % on time = done on its day, out of the days that were due (excused days don\'t count).</p>' +
    `</section>`;
}

export function reportCardPage(arg?: string): void {
  const today = localToday();
  const monday = reportWeek(arg, today);
  if (monday < weekStart(today)) markReportCardSeen(monday);
  const state = appState;
  pageShell(reportCardMarkup(state, weekReport(state, monday, today), today), 'chores');
  $('[data-rcprint]', $(`#${REPORT_CARD_ROOT_ID}`, appRoot()) ?? undefined)?.addEventListener('click', () => window.print());
}
