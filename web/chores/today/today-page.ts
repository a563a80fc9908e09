// The Today page as a list: the device's chores, the late, due and coming reminders, and the boards.
import { esc } from '../../core/kit/escape';
import { firstRowsPage, wireRowPages } from '../../core/kit/paged-rows';
import type { AppState } from '../../core/state/app-state';
import { notRemoved } from '../../core/queries/units';
import { farmTasks, groupTasks, taskState, type CareTask, type TaskState } from '../../health';
import { isLive } from '../../core/queries/chore-schedule/fields';
import { dueDatesBoard, incubatingBoard } from './boards';
import { taskRow } from './task-row';

/** What other subsystems put on the page, drawn by the caller; "" where a piece is absent. */
export interface TodaySlots {
  buttons: string;
  problems: string;
  chores: string;
  lowFeed: string;
  holds: string;
  /** The notice of a new monthly snapshot. */
  snapshot: string;
  /** The home screen's layout chips, with List chosen. */
  layout?: string;
}

export const EMPTY_SLOTS: TodaySlots = { buttons: '', problems: '', chores: '', lowFeed: '', holds: '', snapshot: '' };

const SECTIONS: ReadonlyArray<[label: string, state: TaskState]> = [['Late', 'late'], ['Today', 'due'], ['This week', 'soon']];

/** The farm has content once it has an animal of any kind or a chore that runs. */
export function farmHasContent(state: AppState): boolean {
  for (const unit of state.units.values()) if (notRemoved(unit)) return true;
  return hasActiveChore(state);
}

export function hasActiveChore(state: AppState): boolean {
  for (const chore of state.chores.values()) if (isLive(chore)) return true;
  return false;
}

/** The reminder rows of each section, grouped like tasks together. */
export function reminderSections(state: AppState, today: string): Map<TaskState, CareTask[][]> {
  const byState = new Map<TaskState, CareTask[]>();
  for (const task of farmTasks(state, today) as CareTask[]) {
    const st = taskState(task, today);
    const list = byState.get(st);
    if (list) list.push(task);
    else byState.set(st, [task]);
  }
  const out = new Map<TaskState, CareTask[][]>();
  for (const [, st] of SECTIONS) out.set(st, groupTasks(byState.get(st) ?? []));
  return out;
}

/** A reminder section: its label and count over its first page of rows (a long "Late" list runs to hundreds). */
export function section(state: AppState, label: string, rows: readonly CareTask[][], today: string, alerts: boolean): string {
  if (rows.length === 0) return '';
  return `<div class="tsec"><h3>${esc(label)} <small>${rows.length}</small></h3>` +
    firstRowsPage(`tasks-${label}`, rows.length, (i) => taskRow(state, rows[i]!, today, { alerts })) + '</div>';
}

/**
 * Wires the "show more" buttons of the reminder sections drawn from this state on this date; the
 * rows of a further page are made and wired (with `wireRows`) when asked for.
 */
export function wireSectionPages(root: ParentNode, state: AppState, today: string, alerts: boolean, wireRows: (holder: HTMLElement) => void): void {
  let sections: Map<TaskState, CareTask[][]> | null = null;
  for (const [label, st] of SECTIONS) {
    wireRowPages(root, {
      list: `tasks-${label}`,
      rows: () => {
        sections ??= reminderSections(state, today);
        const rows = sections.get(st) ?? [];
        return { total: rows.length, row: (i) => taskRow(state, rows[i]!, today, { alerts }) };
      },
      wire: wireRows,
    });
  }
}

function welcome(state: AppState): string {
  const units = [...state.units.values()].some(notRemoved);
  const [title, text] = units
    ? ['Nothing due right now 👍', 'New reminders show up here as dates come close.']
    : ['Welcome to Barnlow', 'Add your animals, flocks or hives, record a breeding or set some eggs, and Barnlow works out every date from there.'];
  return `<div class="card welcome"><h2>${esc(title)}</h2><p class="muted">${esc(text)}</p>` +
    '<p><a class="btn" href="#/add">+ Add</a>' + (units ? ' <a class="btn ghost" href="#/animals">See animals</a>' : '') + '</p></div>';
}

/** The page's markup; `alerts` when the phone-alerts dialog is there to open. */
export function todayMarkup(state: AppState, today: string, slots: TodaySlots, alerts: boolean): string {
  const sections = reminderSections(state, today);
  const [late, due, soon] = SECTIONS.map(([label, st]) => section(state, label, sections.get(st) ?? [], today, alerts));
  const choresActive = hasActiveChore(state);
  const reminders = [...sections.values()].some((rows) => rows.length > 0);
  return '<div class="today">' + (slots.layout && farmHasContent(state) ? `<div class="hchipsline">${slots.layout}</div>` : '') + slots.buttons + slots.problems + slots.snapshot +
    (choresActive ? slots.chores : '') +
    late + due + slots.lowFeed + dueDatesBoard(state, today) + incubatingBoard(state, today) + slots.holds + soon +
    (!reminders && !choresActive ? welcome(state) : '') + '</div>';
}
