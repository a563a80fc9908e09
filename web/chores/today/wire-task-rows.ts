// What a reminder row's buttons do: done (with UNDO), why, snooze until tomorrow, phone alerts.
import { addDays } from '../../core/dates';
import { $, $$ } from '../../core/kit/dom';
import { toast } from '../../core/kit/toast';
import type { NewRecord } from '../../core/log/new-record';
import { taskDone, taskSnooze, taskUndo } from '../../core/records/people/tasks';
import { taskAlertsDialog } from '../setup/alerts-fieldset';
import { settle } from '../../core/kit/save';

export interface TaskRowContext {
  today: () => string;
  append: (...records: NewRecord[]) => Promise<void>;
  /** Asks about recording a pasture move-out when keys of a pasture stay were marked done. */
  afterDone?: (keys: readonly string[]) => void;
}

/** The keys of a row with the day each was due, as the row carries them. */
export function rowTasks(row: HTMLElement): Array<[key: string, due: string | null]> {
  try {
    const list: unknown = JSON.parse(row.dataset.keys ?? '[]');
    if (!Array.isArray(list)) return [];
    return list.filter((item): item is [string, string | null] =>
      Array.isArray(item) && typeof item[0] === 'string' && (typeof item[1] === 'string' || item[1] === null));
  } catch {
    return [];
  }
}

async function markDone(tasks: Array<[string, string | null]>, ctx: TaskRowContext): Promise<void> {
  const today = ctx.today();
  await ctx.append(...tasks.map(([key, due]) => taskDone({ key, date: today, due })));
  const keys = tasks.map(([key]) => key);
  ctx.afterDone?.(keys);
  toast(tasks.length > 1 ? `Done (${tasks.length})` : 'Done', () => ctx.append(...keys.map((key) => taskUndo({ key }))));
}

async function snooze(tasks: Array<[string, string | null]>, ctx: TaskRowContext): Promise<void> {
  const until = addDays(ctx.today(), 1);
  await ctx.append(...tasks.map(([key]) => taskSnooze({ key, until })));
  toast("I'll show it again tomorrow.");
}

/** Wires every reminder row under `root`. */
export function wireTaskRows(root: HTMLElement, ctx: TaskRowContext): void {
  for (const row of $$<HTMLElement>('.task[data-keys]', root)) {
    for (const button of $$<HTMLButtonElement>('button[data-task]', row)) {
      button.addEventListener('click', () => {
        const tasks = rowTasks(row);
        if (tasks.length === 0) return;
        switch (button.dataset.task) {
          case 'done':
            button.disabled = true;
            settle(markDone(tasks, ctx).finally(() => { button.disabled = false; }));
            break;
          case 'snooze':
            settle(snooze(tasks, ctx));
            break;
          case 'why': {
            const why = $<HTMLElement>('.twhy', row);
            if (why) why.hidden = !why.hidden;
            break;
          }
          case 'alerts':
            taskAlertsDialog(tasks[0]?.[0] ?? '', row.dataset.title ?? '', row.dataset.big === '1');
            break;
        }
      });
    }
  }
}
