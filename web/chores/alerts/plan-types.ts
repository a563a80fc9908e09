// One planned alert and the shared frame the planning steps add to.
import { addDays } from '../../core/dates';
import type { AppState } from '../../core/state/app-state';
import { alertId } from './alert-id';
import { atTime } from './alert-time';

export interface AlertPlanItem {
  id: number;
  /** The instant to alert, from a local wall time of this device. */
  at: number;
  title: string;
  body: string;
  key: string;
}

export interface PlanOptions {
  days?: number;
  max?: number;
  /** A kids device: only this person's chores and deadlines. */
  person?: string | null;
}

export interface PlanFrame {
  state: AppState;
  now: number;
  today: string;
  days: number;
  person: string | null;
  alertTime: string;
  add(key: string, at: number | null, title: string, body: string): void;
}

export function planFrame(state: AppState, now: number, today: string, days: number, person: string | null): {
  frame: PlanFrame; items: AlertPlanItem[];
} {
  const items: AlertPlanItem[] = [];
  const last = atTime(addDays(today, days), '23:59');
  const alertTime = state.farm.alertTime || '06:00';
  const add = (key: string, at: number | null, title: string, body: string) => {
    if (at === null || !Number.isFinite(at) || at <= now || at > last) return;
    items.push({ id: alertId(key), at, title, body, key });
  };
  return { frame: { state, now, today, days, person, alertTime, add }, items };
}

export function plural(n: number, one: string, many: string): string {
  return `${n} ${n === 1 ? one : many}`;
}
