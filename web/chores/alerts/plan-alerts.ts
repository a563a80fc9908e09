// The coming days' alerts from the farm state and the clock; every alert's id comes from its key.
import type { AppState } from '../../core/state/app-state';
import { planChoreLeads, planDoneByDeadlines } from './plan-chores';
import { planDropOffs, planFeedLow, planHolds, planPhotosWaiting } from './plan-farm';
import { planReminders } from './plan-reminders';
import { planSummary, SUMMARY_DAYS } from './plan-summaries';
import { planFrame, type AlertPlanItem, type PlanFrame, type PlanOptions } from './plan-types';

const DEFAULT_DAYS = 30;
const DEFAULT_MAX = 60;

type PlanStep = (frame: PlanFrame) => void;

/** The planning steps in their order, each a slice of work of its own (a summary day works out that day's reminders). */
function planSteps(person: string | null): PlanStep[] {
  const steps: PlanStep[] = [];
  for (let i = 0; i < SUMMARY_DAYS; i += 1) steps.push((frame) => planSummary(frame, i));
  steps.push(planReminders, planChoreLeads, planDoneByDeadlines);
  if (!person) steps.push(planHolds, planDropOffs, planFeedLow, planPhotosWaiting);
  return steps;
}

function finished(items: AlertPlanItem[], options: PlanOptions): AlertPlanItem[] {
  items.sort((a, b) => a.at - b.at || (a.key < b.key ? -1 : a.key > b.key ? 1 : 0));
  return items.slice(0, options.max ?? DEFAULT_MAX);
}

/** Reads no clock or storage: `now` is the app clock's milliseconds and `today` its local date. */
export function planAlerts(state: AppState, now: number, today: string, options: PlanOptions = {}): AlertPlanItem[] {
  const person = options.person ?? null;
  const { frame, items } = planFrame(state, now, today, options.days ?? DEFAULT_DAYS, person);
  for (const step of planSteps(person)) step(frame);
  return finished(items, options);
}

/**
 * The same plan with `pause` awaited before each step, so a page drawn meanwhile waits for one step
 * at most. The state must not change while it runs: the caller plans again when it did.
 */
export async function planAlertsInSlices(
  state: AppState, now: number, today: string, options: PlanOptions, pause: () => Promise<void>,
): Promise<AlertPlanItem[]> {
  const person = options.person ?? null;
  const { frame, items } = planFrame(state, now, today, options.days ?? DEFAULT_DAYS, person);
  for (const step of planSteps(person)) {
    await pause();
    step(frame);
  }
  return finished(items, options);
}
