// A report card's grid: chores against the days Monday to Sunday, one mark per due day.
import { WEEKDAY_ABBR_FROM_MONDAY } from '../../shared/calendar/names';
import { addDays, shortDate } from '../../core/dates';
import { esc } from '../../core/kit/escape';
import type { AppState } from '../../core/state/app-state';
import { MARK_SIGNS, MARK_WORDS } from './marks';
import type { ReportRow } from './week-report';

/** Who checked it off: their name, "someone" for a check-off without a known person. */
export function doerName(state: AppState, pid: string | null): string {
  return (pid && state.people.get(pid)?.name) || 'someone';
}

export function reportCardTable(state: AppState, rows: readonly ReportRow[], monday: string, initials: boolean, today: string): string {
  const head = WEEKDAY_ABBR_FROM_MONDAY.map((name, i) => `<th${addDays(monday, i) === today ? ' class="rctoday"' : ''}>${name}</th>`).join('');
  const body = rows.map((row) => {
    const cells = row.marks.map((mark) => {
      const done = mark.m === 'ok' || mark.m === 'late';
      const name = done ? doerName(state, mark.by) : '';
      const title = `${shortDate(mark.d, today)}: ${MARK_WORDS[mark.m]}` + (done && mark.by ? ` - ${name}` : '');
      const initial = initials && done ? `<small>${esc(name.charAt(0).toUpperCase())}</small>` : '';
      return `<td class="rcm rc-${mark.m || 'none'}" title="${esc(title)}">${esc(MARK_SIGNS[mark.m])}${initial}</td>`;
    }).join('');
    return `<tr><td class="rcchore">${esc(row.title)}</td>${cells}</tr>`;
  }).join('');
  // The frame scrolls a table wider than a phone instead of the whole page.
  return `<div class="rcwrap"><table class="tbl rctable"><thead><tr><th>Chore</th>${head}</tr></thead><tbody>${body}</tbody></table></div>`;
}
