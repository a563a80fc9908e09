// The Today and home announcement of last week's report card, until that card is opened.
import { addDays, localToday } from '../../core/dates';
import { esc } from '../../core/kit/escape';
import type { AppState } from '../../core/state/app-state';
import { weekStart } from '../../shared/calendar/seasons-weeks';
import { reportCardSeen } from './report-seen';
import { weekReport } from './week-report';

export function reportCardLineFor(state: AppState, today: string, seen: string): string {
  const monday = addDays(weekStart(today), -7);
  if (seen >= monday) return '';
  const report = weekReport(state, monday, today);
  if (report.people.length === 0 && report.anyone.rows.length === 0) return '';
  const who = report.people.length === 0 ? 'Anyone chores' : report.people.map((p) => {
    const done = p.t.ok + p.t.late;
    return `${p.name} ${done} of ${done + p.t.miss} done` + (p.t.miss > 0 ? `, ${p.t.miss} missed` : '');
  }).join(' · ');
  return `<p class="rcline">${esc(`📋 Last week's report card is ready - ${who} · `)}<a href="#/reportcard/${esc(monday)}">Open it</a></p>`;
}

export function reportCardLine(state: AppState, today: string = localToday()): string {
  return reportCardLineFor(state, today, reportCardSeen());
}
