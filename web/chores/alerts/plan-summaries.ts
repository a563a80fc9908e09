// Morning summaries: each of the coming week's days with its reminders due and chores not done.
import { addDays } from '../../core/dates';
import { farmTasks } from '../../health';
import { taskState } from '../../health';
import { choresForDay } from '../../core/queries/chore-schedule';
import { atTime } from './alert-time';
import { plural, type PlanFrame } from './plan-types';

/** The coming week's morning summaries: today's and the six days after. */
export const SUMMARY_DAYS = 7;
const BODY_TITLES = 3;

/** The morning summary of the day `i` days from today. */
export function planSummary(frame: PlanFrame, i: number): void {
  const { state, person } = frame;
  const day = addDays(frame.today, i);
  const at = atTime(day, frame.alertTime);
  if (at <= frame.now) return;
  const reminders = person ? [] : farmTasks(state, day).filter((t) => {
    const s = taskState(t, day);
    return s === 'late' || s === 'due';
  });
  const chores = choresForDay(state, day, { person }).filter((item) => !item.done);
  if (reminders.length === 0 && chores.length === 0) return;
  const parts = [
    reminders.length ? plural(reminders.length, 'reminder', 'reminders') : '',
    chores.length ? plural(chores.length, 'chore', 'chores') : '',
  ].filter(Boolean);
  const titles = [...reminders.slice(0, 2).map((t) => t.title), ...chores.slice(0, 2).map((c) => c.chore.title)];
  frame.add(`summary|${day}`, at, `Today: ${parts.join(' and ')}`, titles.slice(0, BODY_TITLES).join(' · '));
}
