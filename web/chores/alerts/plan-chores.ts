// Chore leads before each coming due day, and a kid's done-by deadlines.
import { addDays } from '../../core/dates';
import type { Chore } from '../../core/state/types/chores';
import {
  assignedTo, choreDueDates, choresForDay, choreTime, clock12, doneByAppliesTo, doneByFor, farmHemisphere, hasSlotDeadlines,
} from '../../core/queries/chore-schedule';
import { isLive } from '../../core/queries/chore-schedule/fields';
import { MAX_ALERTS } from '../setup/alert-leads';
import { atTime, leadTime } from './alert-time';
import { plural, type PlanFrame } from './plan-types';

const DAILY_AHEAD_DAYS = 3;
const MAX_DUE_DATES = 10;
const HALF_HOUR_MS = 1_800_000;

function leadsOf(frame: PlanFrame, chore: Chore, time: string | null): readonly string[] {
  return frame.state.alertSet.get(chore.cid) ?? (time !== null ? frame.state.farm.alertDefaults.timed : []);
}

export function planChoreLeads(frame: PlanFrame): void {
  const { state, today } = frame;
  const hemisphere = farmHemisphere(state);
  for (const chore of state.chores.values()) {
    if (!isLive(chore) || chore.every === 'occ' || !assignedTo(chore, frame.person)) continue;
    const time = choreTime(state, chore);
    const leads = leadsOf(frame, chore, time).slice(0, MAX_ALERTS);
    if (leads.length === 0) continue;
    const to = addDays(today, chore.every === 'daily' ? DAILY_AHEAD_DAYS : frame.days);
    const photo = chore.photo === 'required' ? ' · photo needed' : '';
    for (const date of choreDueDates(chore, today, to, hemisphere).slice(0, MAX_DUE_DATES)) {
      const key = `${chore.cid}|${date}`;
      if (state.choreDone.has(key) || state.choreSkip.has(key)) continue;
      const deadline = doneByFor(state, chore, date);
      const byDeadline = deadline !== null && (time === null || deadline < time || hasSlotDeadlines(state, date));
      const at = byDeadline ? deadline : time;
      const body = (byDeadline ? `Done by ${clock12(deadline)}` : time !== null ? clock12(time) : 'Today') + photo;
      for (const lead of leads) frame.add(`c|${chore.cid}|${date}|${lead}`, leadTime(date, at, lead, frame.alertTime), chore.title, body);
    }
  }
}

export function planDoneByDeadlines(frame: PlanFrame): void {
  const { state, person } = frame;
  if (!person) return;
  for (const date of state.doneBy.keys()) {
    if (date < frame.today || !doneByAppliesTo(state, date, person)) continue;
    const byTime = new Map<string, number>();
    for (const item of choresForDay(state, date, { person, lookBack: 0 })) {
      if (item.done || item.date !== date || item.by === null) continue;
      byTime.set(item.by, (byTime.get(item.by) ?? 0) + 1);
    }
    for (const [time, n] of byTime) {
      const at = atTime(date, time);
      const clock = clock12(time);
      frame.add(`dby|${date}|${time}|30`, at - HALF_HOUR_MS, `⏰ 30 minutes - Chores done by ${clock}`, plural(n, 'chore left', 'chores left'));
      frame.add(`dby|${date}|${time}|0`, at, `⏰ Chores were due by ${clock}`, plural(n, 'chore not checked off', 'chores not checked off'));
    }
  }
}
