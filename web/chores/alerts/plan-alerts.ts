// The coming days' alerts from the farm state and the clock; every alert's id comes from its key.
import type { AppState } from '../../core/state/app-state';
import { planChoreLeads, planDoneByDeadlines } from './plan-chores';
import { planDropOffs, planFeedLow, planHolds, planPhotosWaiting } from './plan-farm';
import { planReminders } from './plan-reminders';
import { planSummaries } from './plan-summaries';
import { planFrame, type AlertPlanItem, type PlanOptions } from './plan-types';

const DEFAULT_DAYS = 30;
const DEFAULT_MAX = 60;

/** Reads no clock or storage: `now` is the app clock's milliseconds and `today` its local date. */
export function planAlerts(state: AppState, now: number, today: string, options: PlanOptions = {}): AlertPlanItem[] {
  const person = options.person ?? null;
  const { frame, items } = planFrame(state, now, today, options.days ?? DEFAULT_DAYS, person);
  planSummaries(frame);
  planReminders(frame);
  planChoreLeads(frame);
  planDoneByDeadlines(frame);
  if (!person) {
    planHolds(frame);
    planDropOffs(frame);
    planFeedLow(frame);
    planPhotosWaiting(frame);
  }
  items.sort((a, b) => a.at - b.at || (a.key < b.key ? -1 : a.key > b.key ? 1 : 0));
  return items.slice(0, options.max ?? DEFAULT_MAX);
}
