// The Activity log tab: this year's hours by kind, and the member's entries.
import { shortDate } from '../../core/dates';
import { esc } from '../../core/kit/escape';
import type { AppState } from '../../core/state/app-state';
import type { Activity, Person } from '../../core/state/types/people';
import { activityLabel } from '../activity-categories';
import { hoursText } from '../book-format';

export const NOTHING_LOGGED =
  'Nothing logged yet this year. Log work on the project, meetings, shows, leadership and community service as they happen - The record book is built from this.';

const ENTRY_LIMIT = 200;

const newestFirst = (a: Activity, b: Activity): number => (a.date > b.date ? -1 : a.date < b.date ? 1 : 0);

/** The member's entries, newest first. */
export function memberActivities(state: AppState, pid: string): Activity[] {
  return [...state.activities.values()].filter((a) => a.pid === pid).sort(newestFirst);
}

/** Hours per category of the entries dated on or after January 1 of today's year, categories as first met newest first. */
export function hoursThisYear(entries: readonly Activity[], today: string): [string, number][] {
  const start = `${today.slice(0, 4)}-01-01`;
  const sums = new Map<string, number>();
  for (const a of entries) if (a.date >= start) sums.set(a.category, (sums.get(a.category) ?? 0) + a.hours);
  return [...sums];
}

export function activityTab(state: AppState, member: Person, today: string): string {
  const entries = memberActivities(state, member.pid);
  const sums = hoursThisYear(entries, today);
  const figures = sums.length === 0 ? `<p class="muted">${esc(NOTHING_LOGGED)}</p>` :
    `<div class="ffigs">${sums.map(([code, h]) => `<div class="ffig card"><b>${esc(hoursText(h))}</b><small>${esc(activityLabel(code))}</small></div>`).join('')}</div>`;
  const rows = entries.slice(0, ENTRY_LIMIT).map((a) => {
    const extra = a.level || a.code;
    return `<tr data-aid="${esc(a.aid)}" class="click"><td>${esc(shortDate(a.date, today))}</td><td>${esc(hoursText(a.hours))}</td>` +
      `<td>${esc(activityLabel(a.category))}${extra ? ` <small>${esc(extra)}</small>` : ''}</td>` +
      `<td>${esc(a.text)}${a.group ? ` <small>${esc(`(${a.group})`)}</small>` : ''}</td></tr>`;
  }).join('');
  return `<div class="card"><div class="bar"><h2>This year</h2><button type="button" class="btn" id="yaNew">+ Log an activity</button></div>${figures}</div>` +
    `<div class="card"><h2>Entries</h2>` + (rows ? `<div class="hscroll"><table class="tbl"><thead><tr><th>Date</th><th>Hours</th><th>Kind</th><th>What</th></tr></thead><tbody>${rows}</tbody></table></div>` : '<p>-</p>') + '</div>';
}
