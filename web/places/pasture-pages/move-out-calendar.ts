// The planned move-out days: the stays past their planned day first, then the others week by week.
import { shortDate } from '../../core/dates';
import { esc } from '../../core/kit/escape';
import { leafName } from '../../core/queries/place-list';
import { weekStart } from '../../shared/calendar/seasons-weeks';
import { daysOn, grazeLabel, plannedMoveOuts, type DueMoveOut } from '../pastures/queries';
import type { PastureView } from './pasture-view';

export const NO_MOVE_OUTS =
  'No planned move-out days. Type planned days when you move animals in and the day shows here (and as a chore).';

function row(view: PastureView, m: DueMoveOut): string {
  const state = view.state();
  const today = view.today();
  const g = m.g;
  const line = `${shortDate(m.due, today)} · Move ${grazeLabel(state, g)} from ${leafName(g.loc)}${g.next ? ` to ${leafName(g.next)}` : ''}`;
  const small = `Day ${daysOn(g, today)}${g.days !== null && g.days > 0 ? ` of ${g.days}` : ''} · ${g.loc}`;
  return (
    `<li class="moveOut"><div>${esc(line)}<div class="muted small">${esc(small)}</div></div>` +
    `<button class="mini" type="button" data-pa="moveout" data-gid="${esc(g.gid)}">⬅ Move out</button></li>`
  );
}

/** The groups in list order: [title, rows]. */
export function moveOutGroups(view: PastureView): [string, DueMoveOut[]][] {
  const today = view.today();
  const thisWeek = weekStart(today);
  const groups = new Map<string, DueMoveOut[]>();
  for (const m of plannedMoveOuts(view.state(), today)) {
    const week = weekStart(m.due);
    const title = m.late ? '⏰ Past the planned day' : week === thisWeek ? 'This week' : `Week of ${shortDate(week, today)}`;
    const rows = groups.get(title);
    if (rows) rows.push(m);
    else groups.set(title, [m]);
  }
  return [...groups];
}

export function moveOutCalendar(view: PastureView): string {
  const groups = moveOutGroups(view);
  if (groups.length === 0) return `<p class="empty">${esc(NO_MOVE_OUTS)}</p>`;
  return groups
    .map(([title, rows]) => `<section class="card moveOutWeek"><h2>${esc(title)}</h2><ul class="tl">${rows.map((m) => row(view, m)).join('')}</ul></section>`)
    .join('');
}
