// The readiness checklist of this phone's alarms, worst first, with a fix per problem.
import type { AlarmStatus } from './alarm-status';

export type CheckLevel = 'good' | 'warn' | 'bad';

export interface CheckRow {
  ok: CheckLevel;
  text: string;
  fix?: string;
  btn?: string;
}

const LEVEL_ORDER: Readonly<Record<CheckLevel, number>> = { bad: 0, warn: 1, good: 2 };
const RESTRICTED_BUCKET = 45;
const LOW_VOLUME = 0.34;

function notificationRows(s: AlarmStatus, sound: string): CheckRow[] {
  const rows: CheckRow[] = [];
  if (s.notif === false) {
    rows.push({ ok: 'bad', text: 'Notifications are switched off for Barnlow - no alarm can show or ring on this phone', fix: 'notif', btn: 'Allow' });
    return rows;
  }
  if (s.notif === true) rows.push({ ok: 'good', text: 'Notifications are allowed' });
  if (typeof s.chan === 'boolean') {
    const fix = `chan:${s.chanId ?? ''}`;
    if (s.chan && s.chanSound === false) rows.push({ ok: 'bad', text: 'The "Chore timers" alert has no sound picked in Android', fix, btn: 'Pick a sound' });
    else if (s.chan) rows.push({ ok: 'good', text: sound === 'vibrate' ? 'The timer alert is on (Vibrate only - your setting above)' : 'The timer alert and its sound are on' });
    else rows.push({ ok: 'bad', text: 'The "Chore timers" alert is switched off or set to silent in Android', fix, btn: 'Open it' });
  }
  return rows;
}

function batteryRow(s: AlarmStatus): CheckRow | null {
  if (s.restricted === true || s.bucket === RESTRICTED_BUCKET) {
    return { ok: 'bad', text: "Android has Barnlow's battery use set to Restricted - alarms can be dropped", fix: 'app', btn: 'Open - set Battery to Unrestricted' };
  }
  if (s.battery === false) {
    return {
      ok: 'warn', fix: 'battery', btn: 'Let it run',
      text: 'Battery saving may put Barnlow to sleep - alarms can come late, and this phone may hear late about a timer another phone started',
    };
  }
  return s.battery === true ? { ok: 'good', text: 'Battery: Barnlow is allowed to run in the background' } : null;
}

function dndRow(s: AlarmStatus): CheckRow | null {
  if (s.dnd === 3 || ((s.dnd === 2 || s.dnd === 4) && s.dndAlarms === false)) {
    return { ok: 'bad', text: 'Do Not Disturb is on and it silences alarms', fix: 'dnd', btn: 'Open' };
  }
  if (s.dnd === 2 && s.dndAlarms === undefined) return { ok: 'warn', text: 'Do Not Disturb is on - make sure Alarms are allowed in it' };
  if (s.dnd === 2 || s.dnd === 4) return { ok: 'good', text: 'Do Not Disturb is on, but alarms are let through' };
  return null;
}

function volumeRow(s: AlarmStatus, sound: string): CheckRow | null {
  if (sound !== 'alarm' || typeof s.vol !== 'number' || s.vol < 0 || !s.volMax) return null;
  if (s.vol === 0) {
    return { ok: 'bad', text: "The phone's ALARM volume is all the way down (it's its own slider, not the ring or media volume)", fix: 'sound', btn: 'Open' };
  }
  return s.vol / s.volMax < LOW_VOLUME ? { ok: 'warn', text: `The phone's ALARM volume is low (${s.vol} of ${s.volMax})` } : null;
}

export function alarmChecklist(status: AlarmStatus): CheckRow[] {
  const s = status;
  const sound = s.sound || 'alarm';
  const rows: CheckRow[] = [...notificationRows(s, sound)];
  if (s.exact === false) rows.push({ ok: 'warn', text: 'Android may ring a few minutes late: "Alarms & reminders" is off for Barnlow', fix: 'exact', btn: 'Allow' });
  else if (s.exact === true) rows.push({ ok: 'good', text: "Rings on time - it uses the phone's own alarm clock" });
  for (const row of [batteryRow(s), dndRow(s), volumeRow(s, sound)]) if (row) rows.push(row);
  if (s.notif !== false) {
    for (const channel of Array.isArray(s.off) ? s.off : []) {
      rows.push({ ok: 'warn', text: `The "${channel.name}" alert is switched off in Android - those won't show on this phone`, fix: `chan:${channel.id}`, btn: 'Open it' });
    }
    if (sound === 'alarm' && s.fsi === false) {
      rows.push({ ok: 'warn', text: 'The full-screen alarm on the lock screen is switched off for Barnlow (the alarm still rings)', fix: 'fsi', btn: 'Allow' });
    }
  }
  return rows.map((row, i) => ({ row, i })).sort((a, b) => LEVEL_ORDER[a.row.ok] - LEVEL_ORDER[b.row.ok] || a.i - b.i).map((r) => r.row);
}

/** The first problem that stops the alarm, or empty. */
export function alarmProblem(status: AlarmStatus | null): string {
  return status ? alarmChecklist(status).find((row) => row.ok === 'bad')?.text ?? '' : '';
}

const MAKER_TIPS: ReadonlyArray<readonly [readonly string[], string]> = [
  [['samsung'], "Samsung: also open the phone's Settings › Battery › Background usage limits and make sure Barnlow is NOT under Sleeping apps or Deep sleeping apps (put it under Never auto sleeping apps). Android doesn't let Barnlow see that list."],
  [['xiaomi', 'redmi', 'poco'], "Xiaomi / Redmi / POCO: also turn on Autostart for Barnlow and set its Battery saver to No restrictions (the phone's Settings › Apps › Barnlow). Barnlow can't see those two."],
  [['huawei', 'honor'], "Huawei / Honor: also set Barnlow to Manage manually with all three switches on (the phone's Settings › Battery › App launch). Barnlow can't see that setting."],
  [['oneplus', 'oppo', 'realme', 'vivo'], "This make of phone has its own battery manager: also allow Auto-launch / background activity for Barnlow in the phone's battery settings. Barnlow can't see that setting."],
];

export function makerTips(maker: unknown): string {
  const name = String(maker ?? '').trim().toLowerCase();
  return MAKER_TIPS.find(([makers]) => makers.includes(name))?.[1] ?? '';
}
