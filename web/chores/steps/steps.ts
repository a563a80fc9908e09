// A chore's steps and which of them are ticked on a day.
import type { AppState } from '../../core/state/app-state';
import type { Chore, ChoreStep, StepTick } from '../../core/state/types/chores';

export { MAX_CHORE_STEPS } from '../../core/records/chores/clean-steps';

export interface StepProgress {
  done: number;
  total: number;
  /** The steps not ticked, in order. */
  left: ChoreStep[];
  /** The chore has steps and none is left. */
  all: boolean;
}

const NO_TICKS: ReadonlyMap<string, StepTick> = new Map();

export function stepsOf(chore: Chore | undefined | null): ChoreStep[] {
  return Array.isArray(chore?.steps) ? chore.steps : [];
}

/** Step id -> its tick, for the chore's day. */
export function stepTicks(state: AppState, cid: string, date: string): ReadonlyMap<string, StepTick> {
  return state.choreSteps.get(`${cid}|${date}`) ?? NO_TICKS;
}

export function stepProgress(state: AppState, chore: Chore, date: string): StepProgress {
  const steps = stepsOf(chore);
  const ticks = stepTicks(state, chore.cid, date);
  const left = steps.filter((s) => !ticks.has(s.id));
  return { done: steps.length - left.length, total: steps.length, left, all: steps.length > 0 && left.length === 0 };
}

/** The step after the given one, or null. */
export function nextStep(chore: Chore, sid: string): ChoreStep | null {
  const steps = stepsOf(chore);
  const i = steps.findIndex((s) => s.id === sid);
  return i >= 0 ? steps[i + 1] ?? null : null;
}

/** The person who ticked the day's last step, by tick time. */
export function lastTicker(state: AppState, cid: string, date: string): string | null {
  let last: StepTick | null = null;
  for (const tick of stepTicks(state, cid, date).values()) if (!last || tick.at > last.at) last = tick;
  return last?.by ?? null;
}

/** What a step's timer says when it ends. */
export function timerMessage(chore: Chore, step: ChoreStep): string {
  if (step.timer?.msg) return step.timer.msg;
  const next = nextStep(chore, step.id);
  return `Time's up: ${next ? next.text : chore.title}`;
}
