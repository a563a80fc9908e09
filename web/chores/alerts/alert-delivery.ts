// The planned alerts reach the user: scheduled with the phone's notification service, or shown by the
// PC itself when their time comes while the program is open.
import type { AppState } from '../../core/state/app-state';
import { planAlerts, planAlertsInSlices } from './plan-alerts';
import type { AlertPlanItem, PlanOptions } from './plan-types';
import { scheduleAt, type NotificationService } from './notification-service';

export const SCHEDULED_KEY = 'wbq-scheduled';
export const FIRED_KEY = 'wbq-fired';
export const ANDROID_ICON = 'ic_wbq_logo';
const PLAN_DAYS = 30;
const LATE_LIMIT_MS = 6 * 3_600_000;
const FIRED_KEEP_MS = 40 * 86_400_000;
/** Plans in slices begun again on a state that changed meanwhile, before the last one is kept as it is. */
const SLICED_PLAN_TRIES = 3;

export interface DeliveryEnv {
  now(): number;
  today(): string;
  state(): AppState;
  /** The person of a kids device, else null. */
  kidsPerson(): string | null;
  android: boolean;
  notifications(): NotificationService | null;
  read(key: string): string | null;
  write(key: string, value: string): void;
  warn(message: string): void;
  /**
   * Where given, the plan is worked out in slices with this pause before each, so the pages drawn
   * meanwhile do not wait for the whole plan of a big farm; without it, at once.
   */
  pause?: () => Promise<void>;
}

export interface AlertDelivery {
  scheduleAlerts(): Promise<void>;
  fireDueAlerts(): Promise<void>;
  alertsAllowed(ask?: boolean): Promise<boolean>;
  currentPlan(): readonly AlertPlanItem[];
  /** Reads the scheduled ids back from storage (at start). */
  readScheduled(): void;
}

function readJson(env: DeliveryEnv, key: string): unknown {
  try {
    return JSON.parse(env.read(key) ?? 'null');
  } catch {
    return null;
  }
}

export function createAlertDelivery(env: DeliveryEnv): AlertDelivery {
  let plan: AlertPlanItem[] = [];
  let scheduled: number[] = [];

  async function alertsAllowed(ask = false): Promise<boolean> {
    const service = env.notifications();
    if (!service) return false;
    try {
      if (await service.isPermissionGranted()) return true;
      if (!ask) return false;
      return (await service.requestPermission()) === 'granted';
    } catch {
      return false;
    }
  }

  /** The plan of the current state; worked out again when the state changed while it was sliced. */
  async function planNow(from: number): Promise<AlertPlanItem[]> {
    const options: PlanOptions = { person: env.kidsPerson(), days: PLAN_DAYS, max: env.android ? 60 : 200 };
    const pause = env.pause;
    if (!pause) return planAlerts(env.state(), from, env.today(), options);
    for (let tries = 1; ; tries += 1) {
      const state = env.state();
      const length = state.log.length;
      const next = await planAlertsInSlices(state, from, env.today(), options, pause);
      if ((env.state() === state && state.log.length === length) || tries >= SLICED_PLAN_TRIES) return next;
    }
  }

  async function planAndSchedule(): Promise<void> {
    // The PC plans from 6 hours back, so an alert that fell due while the program was closed still shows.
    const from = env.android ? env.now() : env.now() - LATE_LIMIT_MS;
    const next = await planNow(from);
    if (env.android) plan = next;
    else {
      // A hold ends on its clear day, when it is no longer running and so no longer planned: the PC
      // keeps the end it planned the day before until it has been shown.
      const keys = new Set(next.map((i) => i.key));
      const kept = plan.filter((i) => i.key.startsWith('hold|') && !keys.has(i.key) && i.at > from);
      plan = [...next, ...kept].sort((a, b) => a.at - b.at);
      return;
    }
    const service = env.notifications();
    if (!service || !(await alertsAllowed())) return;
    try {
      if (scheduled.length > 0) await service.cancel(scheduled);
      const ids: number[] = [];
      for (const item of plan) {
        await service.sendNotification({ id: item.id, title: item.title, body: item.body, schedule: scheduleAt(item.at), icon: ANDROID_ICON });
        ids.push(item.id);
      }
      scheduled = ids;
      env.write(SCHEDULED_KEY, JSON.stringify(ids));
    } catch (err) {
      env.warn(`alerts: ${err instanceof Error ? err.message : String(err)}`);
    }
  }

  // One plan at a time: a plan asked for while one is worked out (in slices) follows it.
  let planning: Promise<void> = Promise.resolve();
  function scheduleAlerts(): Promise<void> {
    const run = planning.then(planAndSchedule);
    planning = run.catch(() => {});
    return run;
  }

  async function fireDueAlerts(): Promise<void> {
    if (env.android) return;
    const service = env.notifications();
    if (!service || !(await alertsAllowed())) return;
    const now = env.now();
    const stored = readJson(env, FIRED_KEY);
    const fired = new Map<string, number>();
    if (stored && typeof stored === 'object' && !Array.isArray(stored)) {
      for (const [key, at] of Object.entries(stored as Record<string, unknown>)) {
        if (typeof at === 'number' && now - at <= FIRED_KEEP_MS) fired.set(key, at);
      }
    }
    for (const item of plan) {
      if (item.at > now || now - item.at >= LATE_LIMIT_MS || fired.has(item.key)) continue;
      try {
        await service.sendNotification({ id: item.id, title: item.title, body: item.body });
      } catch {
        continue;
      }
      fired.set(item.key, now);
    }
    try {
      env.write(FIRED_KEY, JSON.stringify(Object.fromEntries(fired)));
    } catch {
      // storage refused: an alert may show again after a restart
    }
  }

  function readScheduled(): void {
    const ids = readJson(env, SCHEDULED_KEY);
    scheduled = Array.isArray(ids) ? ids.filter((id): id is number => typeof id === 'number') : [];
  }

  return { scheduleAlerts, fireDueAlerts, alertsAllowed, currentPlan: () => plan, readScheduled };
}

export const TEST_NO_SERVICE = 'Alerts work in the installed app (Not in a browser).';
export const TEST_REFUSED = "Alerts are turned off for Barnlow - Allow notifications in the phone's / Windows settings.";
export const TEST_ON_PC = 'On. Alerts ring while Barnlow is open on this PC.';

/** The Settings button: asks for permission, shows a sample, plans, and answers a status sentence. */
export async function testAlerts(env: DeliveryEnv, delivery: AlertDelivery): Promise<string> {
  const service = env.notifications();
  if (!service) return TEST_NO_SERVICE;
  if (!(await delivery.alertsAllowed(true))) return TEST_REFUSED;
  try {
    await service.sendNotification({
      id: 1, title: 'Barnlow alerts are on', body: 'This is what a reminder looks like.', ...(env.android ? { icon: ANDROID_ICON } : {}),
    });
  } catch {
    // the sample is a courtesy; planning goes on
  }
  await delivery.scheduleAlerts();
  return env.android ? `On. ${delivery.currentPlan().length} alerts are set for the next 30 days.` : TEST_ON_PC;
}
