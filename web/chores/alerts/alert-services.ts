// The alert services of the running program: planning as the records change, the PC's showing of due
// alerts, arrivals from other devices, the quiet hours' release and the Settings test.
import { isParentMode } from '../../core/authority/parent-mode';
import { callPhone } from '../../core/bridge';
import { clockNow } from '../../core/clock';
import { localToday } from '../../core/dates';
import { nextTask } from '../../core/kit/next-task';
import { chime, lowChime } from '../../core/kit/sounds';
import type { LogEvent } from '../../core/log/event';
import { service } from '../../core/shell/service-registry';
import { devicePrefs } from '../../core/store/device-prefs';
import { readKeyQuietly, removeKeyQuietly, writeKey } from '../../core/store/local-storage';
import { appState, deviceId, onChange, onMerged } from '../../core/store/records';
import { cheerNotice } from '../cheers';
import type { Alert } from './alert-texts';
import { createAlertDelivery, testAlerts as runTest, type DeliveryEnv } from './alert-delivery';
import { arrivalGroups } from './arrival-plan';
import { loadNotifications } from './notification-service';
import { HELD_KEY, holdAlerts, inQuietHours, quietBounds, takeHeldAlerts, type HeldStore } from './quiet-hours';
import { showAlerts, showArrivalGroups, type AlertOutlets } from './show-alerts';

export const ALERT_TIMES = {
  planWait: 1_500,
  planEvery: 3_600_000,
  fireEvery: 30_000,
  releaseFirst: 5_000,
  releaseEvery: 60_000,
  androidAsk: 6_000,
} as const;
const ASKED_KEY = 'wbq-notif-asked';
const ASK_LIMIT = 2;

const isAndroid = (): boolean => typeof navigator !== 'undefined' && /android/i.test(navigator.userAgent);

const env: DeliveryEnv = {
  now: clockNow,
  today: () => localToday(),
  state: () => appState,
  kidsPerson: () => {
    const prefs = devicePrefs();
    return prefs.youth ? prefs.person : null;
  },
  android: isAndroid(),
  notifications: loadNotifications,
  read: readKeyQuietly,
  write: writeKey,
  warn: (message) => console.warn(message),
  // A big farm's plan takes longer than a page's drawing: it goes in slices between the pages' work.
  pause: nextTask,
};

const delivery = createAlertDelivery(env);
export const { alertsAllowed, currentPlan, scheduleAlerts, fireDueAlerts } = delivery;

/** "Turn on / Test alerts". */
export function testAlerts(): Promise<string> {
  return runTest(env, delivery);
}

let alertSink: (text: string) => void = () => {};

/** Where alerts show inside the program (the start-up sets the toast). */
export function setAlertSink(sink: (text: string) => void): void {
  alertSink = sink;
}

const heldStore: HeldStore = {
  read: () => readKeyQuietly(HELD_KEY),
  write: (text) => writeKey(HELD_KEY, text),
  remove: () => removeKeyQuietly(HELD_KEY),
};

function quietNow(): boolean {
  const { from, to } = quietBounds(devicePrefs());
  return inQuietHours(from, to, clockNow());
}

function notify(alerts: readonly Alert[]): void {
  if (alerts.length === 0) return;
  const run = async () => {
    const notifications = loadNotifications();
    if (!notifications || !(await alertsAllowed())) return;
    for (const alert of alerts) {
      await notifications.sendNotification({ title: alert.title, body: alert.body }).catch(() => {});
    }
  };
  run().catch(() => {});
}

const outlets: AlertOutlets = {
  sink: (text) => alertSink(text),
  chime,
  lowChime,
  notify,
  cheerNotice: (alerts) => cheerNotice(alerts),
  problemPopup: () => service('nextProblemPopup')?.(),
  quiet: quietNow,
  hold: (alerts) => holdAlerts(heldStore, alerts),
};

/** The ids of the events the phone's background check already rang for; unreadable gives none. */
export function shownByBackground(): Set<string> {
  const answer = callPhone('bgShown');
  if (!answer.ok || typeof answer.value !== 'string') return new Set();
  try {
    const list: unknown = JSON.parse(answer.value);
    return new Set(Array.isArray(list) ? list.filter((id): id is string => typeof id === 'string') : []);
  } catch {
    return new Set();
  }
}

/** Alerts for a batch of events that arrived from other devices. */
export function alertsForArrivals(events: readonly LogEvent[]): void {
  const prefs = devicePrefs();
  const groups = arrivalGroups({
    state: appState,
    now: clockNow(),
    thisDevice: deviceId(),
    person: typeof prefs.person === 'string' && prefs.person ? prefs.person : null,
    parentMode: isParentMode(appState),
    doneAlerts: prefs.doneAlerts !== 'off',
    shown: shownByBackground(),
  }, events);
  showArrivalGroups(groups, outlets);
}

/** Outside the quiet hours, the held check-off alerts are shown once (unless switched off meanwhile). */
export function releaseHeldAlerts(): void {
  const held = takeHeldAlerts(heldStore, quietNow());
  if (held.length > 0 && devicePrefs().doneAlerts !== 'off') showAlerts(held, outlets);
}

/** A batch that a restore added (it starts with its mark) is not news from another device. */
function isRestore(events: readonly LogEvent[]): boolean {
  return events.some((ev) => ev.kind === 'restore.mark' && ev.dev === deviceId());
}

function guarded(job: () => unknown): () => void {
  return () => {
    try {
      Promise.resolve(job()).catch((err: unknown) => console.warn('alerts:', err));
    } catch (err) {
      console.warn('alerts:', err);
    }
  };
}

let started = false;

export function startAlerts(): void {
  if (started) return;
  started = true;
  onMerged((events) => {
    if (!isRestore(events)) alertsForArrivals(events);
  });
  setTimeout(guarded(releaseHeldAlerts), ALERT_TIMES.releaseFirst);
  setInterval(guarded(releaseHeldAlerts), ALERT_TIMES.releaseEvery);
  delivery.readScheduled();
  let wait: ReturnType<typeof setTimeout> | null = null;
  const planSoon = () => {
    if (wait !== null) clearTimeout(wait);
    wait = setTimeout(() => {
      wait = null;
      guarded(scheduleAlerts)();
    }, ALERT_TIMES.planWait);
  };
  planSoon();
  onChange(planSoon);
  setInterval(planSoon, ALERT_TIMES.planEvery);
  if (env.android) setTimeout(guarded(askOnAndroid), ALERT_TIMES.androidAsk);
  setInterval(guarded(fireDueAlerts), ALERT_TIMES.fireEvery);
}

async function askOnAndroid(): Promise<void> {
  if (await alertsAllowed()) return;
  const asked = Number(readKeyQuietly(ASKED_KEY)) || 0;
  if (asked >= ASK_LIMIT) return;
  try {
    writeKey(ASKED_KEY, String(asked + 1));
  } catch {
    // the count could not be kept; ask anyway this once
  }
  if (await alertsAllowed(true)) await scheduleAlerts();
}
