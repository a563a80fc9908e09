// A reminder row: one care task, or like tasks of several animals, with its done, why, snooze and alert buttons.
import { esc } from '../../core/kit/escape';
import { routeHref } from '../../core/shell/location';
import type { AppState } from '../../core/state/app-state';
import { speciesLabel } from '../../animals';
import { taskState, type CareTask } from '../../health';
import { rowWhat, rowWhen } from './reminder-words';

export interface TaskRowOptions {
  /** Whether the phone-alerts dialog is there to open ("🔔" on single rows). */
  alerts: boolean;
}

function whatHtml(state: AppState, group: readonly CareTask[]): string {
  const what = rowWhat(state, group);
  const links = what.animals.map((a) => `<a href="${esc(routeHref('animal', a.uid))}">${esc(a.name)}</a>`);
  return esc(what.lead) + links.join(', ');
}

/** The row of a group of reminders; the first task gives the title, the kind and the state. */
export function taskRow(state: AppState, group: readonly CareTask[], today: string, options: TaskRowOptions): string {
  const first = group[0];
  if (!first) return '';
  const st = taskState(first, today);
  const critical = group.some((task) => task.critical);
  const keys = group.map((task) => [task.key, task.due]);
  const big = critical || first.kind === 'alert';
  const what = whatHtml(state, group);
  const line = [what, esc(rowWhen(first, st, today)), esc(speciesLabel(first.species))].filter((part) => part !== '').join(' · ');
  const bell = options.alerts && group.length === 1
    ? '<button type="button" class="tbtn" data-task="alerts" title="Phone alerts for this">🔔</button>'
    : '';
  return `<div class="task ${esc(st)}${critical ? ' crit' : ''}" data-keys="${esc(JSON.stringify(keys))}" data-title="${esc(first.title)}"` +
    `${big ? ' data-big="1"' : ''}>` +
    '<button type="button" class="tdone" data-task="done" title="Mark done">✓</button>' +
    `<div class="tmain"><b>${esc(first.title)}</b><div class="tmeta">${line}</div>` +
    (first.detail ? `<div class="tdetail">${esc(first.detail)}</div>` : '') +
    `<div class="twhy" hidden>Why this date: ${esc(first.why)}</div></div>` +
    '<div class="tside"><button type="button" class="tbtn" data-task="why" title="Why this date?">?</button>' +
    `<button type="button" class="tbtn" data-task="snooze" title="Remind me tomorrow">⏰</button>${bell}</div></div>`;
}
