// Reminder leads: each farm reminder's own or default lead times before its due date.
import { addDays } from '../../core/dates';
import { unitName } from '../../core/queries/units';
import type { CareTask } from '../../health';
import { farmTasks } from '../../health';
import { ALERT_LEAD_LABELS, MAX_ALERTS } from '../setup/alert-leads';
import { leadTime } from './alert-time';
import type { PlanFrame } from './plan-types';

const LOOK_AHEAD_EXTRA_DAYS = 10;

function leadsOf(frame: PlanFrame, task: CareTask): readonly string[] {
  const own = frame.state.alertSet.get(task.key);
  if (own) return own;
  const defaults = frame.state.farm.alertDefaults;
  return task.critical || task.kind === 'alert' ? defaults.big : defaults.other;
}

export function planReminders(frame: PlanFrame): void {
  if (frame.person) return;
  const { state, today } = frame;
  const lastDue = addDays(today, frame.days + LOOK_AHEAD_EXTRA_DAYS);
  for (const task of farmTasks(state, today, { includeLater: true })) {
    const due = task.due;
    if (due === null || due < today || due > lastDue) continue;
    const leads = leadsOf(frame, task).slice(0, MAX_ALERTS);
    if (leads.length === 0) continue;
    const animal = task.uid ? state.units.get(task.uid) : undefined;
    const when = due === today ? 'today' : `due ${due}`;
    const head = animal ? `${unitName(animal)} · ${when}` : when;
    for (const lead of leads) {
      frame.add(`t|${task.key}|${lead}`, leadTime(due, null, lead, frame.alertTime), task.title,
        `${head} (${ALERT_LEAD_LABELS[lead] ?? lead})`);
    }
  }
}
