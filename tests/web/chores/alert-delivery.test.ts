import { describe, expect, test } from 'vitest';
import { atTime } from '../../../web/chores/alerts';
import { backgroundConfigOf, backgroundConfigText } from '../../../web/chores/alerts';
import { createAlertDelivery, FIRED_KEY, SCHEDULED_KEY, testAlerts, type DeliveryEnv } from '../../../web/chores/alerts/alert-delivery';
import type { NotificationRequest, NotificationService } from '../../../web/chores/alerts/notification-service';
import { applyNewEvents, rebuildState } from '../../../web/core/log/rebuild-state';
import type { AppState } from '../../../web/core/state/app-state';
import { choreSet, farmWith } from './support';
import { ev } from '../core/support/events';

const DAY = '2026-06-20';
const MIN = 60_000;

/** A stand-in of the host's notification service that records what it was given. */
function fakeService(granted = true, answer = 'granted') {
  const sent: NotificationRequest[] = [];
  const cancelled: number[][] = [];
  let permission = granted;
  const service: NotificationService = {
    isPermissionGranted: async () => permission,
    requestPermission: async () => {
      permission = answer === 'granted';
      return answer;
    },
    sendNotification: async (n) => void sent.push(n),
    cancel: async (ids) => void cancelled.push(ids),
  };
  return { service, sent, cancelled };
}

function setUp(state: AppState, opts: {
  android?: boolean; store?: Map<string, string>; service?: NotificationService | null; pause?: () => Promise<void>;
} = {}) {
  const store = opts.store ?? new Map<string, string>();
  const clock = { now: atTime(DAY, '12:00') };
  const fake = fakeService();
  const service = opts.service === undefined ? fake.service : opts.service;
  const env: DeliveryEnv = {
    now: () => clock.now,
    today: () => DAY,
    state: () => state,
    kidsPerson: () => null,
    android: opts.android ?? false,
    notifications: () => service,
    read: (k) => store.get(k) ?? null,
    write: (k, v) => void store.set(k, v),
    warn: () => {},
    ...(opts.pause ? { pause: opts.pause } : {}),
  };
  return { env, clock, store, delivery: createAlertDelivery(env), sent: fake.sent, cancelled: fake.cancelled };
}

// A chore at 14:00 with the farm's timed lead "1h": its alert falls due at 13:00.
const farm = farmWith(choreSet('water', { title: 'Water the goats', every: 'daily', time: '14:00', start: '2026-01-01' }));
const KEY = `c|water|${DAY}|1h`;

describe('the PC shows a planned alert when its time comes', () => {
  test.each([
    ['12:59', 0],
    ['13:00', 1],
    ['13:00:30', 1],
    ['18:59', 1],
    ['19:00', 0],
    ['20:30', 0],
  ])('opened at %s, the 13:00 alert is shown %i time(s)', async (wall, times) => {
    const [hm, sec] = wall.split(/:(?=\d\d$)/).length === 2 && wall.length > 5 ? [wall.slice(0, 5), Number(wall.slice(6))] : [wall, 0];
    const { clock, delivery, sent } = setUp(farm);
    clock.now = atTime(DAY, hm!) + Number(sec) * 1000;
    await delivery.scheduleAlerts();
    await delivery.fireDueAlerts();
    expect(sent.filter((n) => n.title === 'Water the goats')).toHaveLength(times);
  });

  test('once each: a second round and a restart within 40 days never show it again', async () => {
    const { clock, delivery, sent, store } = setUp(farm);
    await delivery.scheduleAlerts();
    clock.now = atTime(DAY, '13:00') + 10_000;
    await delivery.fireDueAlerts();
    clock.now += 30_000;
    await delivery.fireDueAlerts();
    expect(sent.map((n) => n.title)).toEqual(['Water the goats']);
    expect(sent[0]!.body).toBe('2:00 PM');
    expect(Object.keys(JSON.parse(store.get(FIRED_KEY)!) as object)).toEqual([KEY]);

    const again = setUp(farm, { store });
    again.clock.now = atTime(DAY, '13:05');
    await again.delivery.scheduleAlerts();
    await again.delivery.fireDueAlerts();
    expect(again.sent).toEqual([]);
  });

  test('keys shown more than 40 days ago are dropped from the stored map', async () => {
    const store = new Map([[FIRED_KEY, JSON.stringify({ old: atTime('2026-05-01', '06:00'), recent: atTime('2026-06-01', '06:00'), bad: 'x' })]]);
    const { delivery } = setUp(farm, { store });
    await delivery.fireDueAlerts();
    expect(Object.keys(JSON.parse(store.get(FIRED_KEY)!) as object)).toEqual(['recent']);
  });

  test('without permission nothing is shown, and the plan is still kept', async () => {
    const denied = fakeService(false);
    const { clock, delivery } = setUp(farm, { service: denied.service });
    await delivery.scheduleAlerts();
    clock.now = atTime(DAY, '13:01');
    await delivery.fireDueAlerts();
    expect(denied.sent).toEqual([]);
    expect(delivery.currentPlan().map((i) => i.key)).toContain(KEY);
  });
});

describe('planning in slices, as the running program does', () => {
  const nextTask = () => new Promise<void>((resolve) => setTimeout(resolve, 0));
  const busy = farmWith(
    choreSet('water', { title: 'Water the goats', every: 'daily', time: '14:00', start: '2026-01-01' }),
    choreSet('eggs', { title: 'Collect eggs', every: 'daily', time: '17:00', start: '2026-01-01' }),
  );

  test.each([['the PC', false], ['Android', true]])('on %s the plan equals the one worked out at once', async (_name, android) => {
    const atOnce = setUp(busy, { android });
    const sliced = setUp(busy, { android, pause: nextTask });
    await atOnce.delivery.scheduleAlerts();
    await sliced.delivery.scheduleAlerts();
    expect(sliced.delivery.currentPlan().length).toBeGreaterThan(0);
    expect(sliced.delivery.currentPlan()).toEqual(atOnce.delivery.currentPlan());
    expect(sliced.sent).toEqual(atOnce.sent);
  });

  test('a save between two slices is planned: the plan is worked out again on the grown records', async () => {
    const state = farmWith(choreSet('water', { title: 'Water the goats', every: 'daily', time: '14:00', start: '2026-01-01' }));
    // The save lands after tomorrow's summary was worked out with one chore.
    let pauses = 0;
    const { delivery } = setUp(state, {
      pause: async () => {
        await nextTask();
        if (++pauses !== 3) return;
        applyNewEvents(state, [choreSet('eggs', { title: 'Collect eggs', every: 'daily', time: '17:00', start: '2026-01-01' })]);
      },
    });
    await delivery.scheduleAlerts();
    const fresh = setUp(rebuildState(state.log));
    await fresh.delivery.scheduleAlerts();
    expect(delivery.currentPlan().map((i) => i.key)).toContain(`c|eggs|${DAY}|1h`);
    expect(delivery.currentPlan().find((i) => i.key === 'summary|2026-06-21')?.title).toBe('Today: 2 chores');
    expect(delivery.currentPlan()).toEqual(fresh.delivery.currentPlan());
  });

  test('a plan asked for while one is worked out follows it: both end with the plan of the records', async () => {
    const { delivery, cancelled, sent } = setUp(busy, { android: true, pause: nextTask });
    await Promise.all([delivery.scheduleAlerts(), delivery.scheduleAlerts()]);
    const ids = delivery.currentPlan().map((i) => i.id);
    // The second cancels exactly what the first scheduled, never a half-sent list.
    expect(cancelled).toEqual([ids]);
    expect(sent.map((n) => n.id)).toEqual([...ids, ...ids]);
  });
});

describe('on Android every planned alert is scheduled', () => {
  test('old ids are cancelled before the new ones are scheduled; an unchanged key keeps its id', async () => {
    const { delivery, sent, cancelled, store } = setUp(farm, { android: true });
    await delivery.scheduleAlerts();
    const first = JSON.parse(store.get(SCHEDULED_KEY)!) as number[];
    expect(first.length).toBeGreaterThan(0);
    expect(sent.every((n) => n.icon === 'ic_wbq_logo' && n.schedule?.at.repeating === false && n.schedule.at.allowWhileIdle)).toBe(true);
    expect(cancelled).toEqual([]);
    await delivery.scheduleAlerts();
    expect(cancelled).toEqual([first]);
    expect(JSON.parse(store.get(SCHEDULED_KEY)!)).toEqual(first);
    await delivery.fireDueAlerts();
    expect(sent).toHaveLength(first.length * 2);
  });

  test('at most 60 alerts on Android, 200 on the PC', async () => {
    const many = farmWith(...Array.from({ length: 20 }, (_, i) => choreSet(`c${i}`, { every: 'daily', time: '14:00', start: '2026-01-01' })));
    const android = setUp(many, { android: true });
    await android.delivery.scheduleAlerts();
    expect(android.delivery.currentPlan()).toHaveLength(60);
    const pc = setUp(many);
    await pc.delivery.scheduleAlerts();
    expect(pc.delivery.currentPlan().length).toBeGreaterThan(60);
  });
});

describe('Turn on / Test alerts', () => {
  test.each([
    ['a plain browser', null, false, 'Alerts work in the installed app (Not in a browser).'],
    ['refused', fakeService(false, 'denied').service, false, "Alerts are turned off for Barnlow - Allow notifications in the phone's / Windows settings."],
    ['the PC', fakeService(false, 'granted').service, false, 'On. Alerts ring while Barnlow is open on this PC.'],
  ])('%s', async (_name, service, android, answer) => {
    const { env, delivery } = setUp(farm, { service, android });
    expect(await testAlerts(env, delivery)).toBe(answer);
  });

  test('on Android the answer counts the plan, after a sample notification', async () => {
    const fake = fakeService(true);
    const { env, delivery } = setUp(farm, { service: fake.service, android: true });
    const answer = await testAlerts(env, delivery);
    expect(fake.sent[0]).toMatchObject({ title: 'Barnlow alerts are on', body: 'This is what a reminder looks like.' });
    expect(answer).toBe(`On. ${delivery.currentPlan().length} alerts are set for the next 30 days.`);
  });
});

describe('a withdrawal hold ending', () => {
  test('planned the day before, it still shows at the alert time of its clear day after a re-plan past midnight', async () => {
    const held = farmWith(
      ev('unit.add', { uid: 'g1', kind: 'animal', species: 'goat', name: 'Daisy', sex: 'F', status: 'active' }, 'pc', '2026-01-01T00:00:00.000Z'),
      ev('treat', { tid: 't1', uids: ['g1'], date: '2026-06-12', product: 'Drug', meat_days: 7 }, 'pc', '2026-06-12T12:00:00.000Z'),
    );
    const { clock, env, delivery, sent } = setUp(held);
    clock.now = atTime('2026-06-19', '23:00');
    env.today = () => '2026-06-19';
    await delivery.scheduleAlerts();
    expect(delivery.currentPlan().map((i) => i.key)).toContain('hold|t1|meat|2026-06-20');
    clock.now = atTime(DAY, '00:30');
    env.today = () => DAY;
    await delivery.scheduleAlerts();
    clock.now = atTime(DAY, '06:00') + 5_000;
    await delivery.fireDueAlerts();
    expect(sent.map((n) => n.title)).toEqual(['✅ Daisy: meat (harvest) OK again today']);
  });
});

describe("the phone's background-check configuration", () => {
  const sync = { url: 'https://relay.example/api/barnlow-sync.php', farm: 'F1', key: 'K1', lastSeq: 42 };
  const state = farmWith(
    ev('person.set', { pid: 'ann', name: 'Ann', role: 'youth', active: true }, 'pc', '2026-01-01T00:00:00.000Z'),
    choreSet('water', { title: 'Water', timerOff: true }),
    ev('device.set', { dev: 'ph1', kind: 'phone', name: "Ann's phone", pid: 'ann' }, 'pc', '2026-01-01T00:00:00.000Z'),
  );
  const prefs = { person: null, youth: false, pedGens: 4, theme: 'light', edgeTop: 0, edgeBot: 0 };

  test.each([
    ['sync off', null, {}],
    ['the check switched off', sync, { bgPush: 'off' }],
  ])('%s gives "{}"', (_name, relay, extra) => {
    expect(backgroundConfigText(backgroundConfigOf(state, { ...prefs, ...extra }, relay, 'ph1'))).toBe('{}');
  });

  test('with sync on: the relay, the person the device list ties to the phone, quiet hours, names and timers', () => {
    const config = JSON.parse(backgroundConfigText(backgroundConfigOf(state, { ...prefs, timerRepeat: 10 }, sync, 'ph1'))) as Record<string, unknown>;
    expect(config).toMatchObject({
      url: sync.url, farm: 'F1', key: 'K1', dev: 'ph1', person: 'ann', youth: false, doneAlerts: 'on', qf: '21:00', qt: '06:00', lastSeq: 42,
      names: { c: { water: 'Water' }, p: { ann: { n: 'Ann', r: 'youth' } }, k: { fence: 'Fence or gate broken' } },
      timers: { on: true, rep: 10, sound: 'alarm', off: ['water'] },
    });
  });
});
