// This phone's alarms over the shell's bridge: hand over the list, read the status and log, copy the log.
import { clockNow } from '../../core/clock';
import { callPhone } from '../../core/bridge';
import { troubleLog } from '../../core/kit/trouble-log';
import { devicePrefs } from '../../core/store/device-prefs';
import { readKeyQuietly, writeKeyQuietly } from '../../core/store/local-storage';
import { appState } from '../../core/store/records';
import { thisPlace } from '../timers/rings-here';
import { alarmChecklist } from './alarm-checklist';
import { alarmListOf } from './alarm-list';
import { parseAlarmLog, parseAlarmStatus, type AlarmLogLine, type AlarmStatus } from './alarm-status';

const LOG_SEEN_KEY = 'wbq-alarmlog-seen';
const CHECK_LAST_KEY = 'wbq-alarmcheck-last';

export function phoneAlarmList(): string {
  return JSON.stringify(alarmListOf(appState, { ...thisPlace(), prefs: devicePrefs() }, clockNow(), Date.now()));
}

/** Sends the whole list; without a shell (or when it fails) nothing happens, and the next change sends it again. */
export function pushPhoneAlarms(): void {
  if (!readAlarmStatusText()) return;
  callPhone('timerAlarms', phoneAlarmList());
}

function readAlarmStatusText(): string | null {
  const answer = callPhone('alarmStatus');
  return answer.ok && typeof answer.value === 'string' ? answer.value : null;
}

export function readAlarmStatus(): AlarmStatus | null {
  return parseAlarmStatus(readAlarmStatusText());
}

export function readAlarmLog(): AlarmLogLine[] {
  const answer = callPhone('alarmLog');
  return answer.ok && typeof answer.value === 'string' ? parseAlarmLog(answer.value) : [];
}

const two = (n: number) => String(n).padStart(2, '0');

/** A log time as this device's local date and time to the second. */
export function localStamp(ms: number): string {
  const d = new Date(ms);
  return `${d.getFullYear()}-${two(d.getMonth() + 1)}-${two(d.getDate())} ${two(d.getHours())}:${two(d.getMinutes())}:${two(d.getSeconds())}`;
}

/** New log lines and a changed checklist go to the trouble log; any failure is ignored. */
export function copyAlarmLog(): void {
  try {
    const status = readAlarmStatus();
    if (!status) return;
    const seen = Number(readKeyQuietly(LOG_SEEN_KEY)) || 0;
    let last = seen;
    for (const line of readAlarmLog()) {
      if (line.at <= seen) continue;
      troubleLog(`alarm ${localStamp(line.at)}: ${line.text}`);
      last = Math.max(last, line.at);
    }
    if (last > seen) writeKeyQuietly(LOG_SEEN_KEY, String(last));
    const problems = alarmChecklist(status).filter((row) => row.ok !== 'good').map((row) => row.text);
    const summary = problems.length > 0 ? problems.join('; ') : 'all good';
    if (summary !== readKeyQuietly(CHECK_LAST_KEY)) {
      writeKeyQuietly(CHECK_LAST_KEY, summary);
      troubleLog(`alarm check (${status.maker ?? ''} ${status.model ?? ''}, Android API ${status.sdk ?? '?'}): ${summary}`);
    }
  } catch {
    // The alarm log is a help for finding trouble, never a cause of it.
  }
}

let permissionAsk: (() => unknown) | null = null;

/** The start-up's question for the notification permission. */
export function setAlarmPermissionAsk(ask: () => unknown): void {
  permissionAsk = ask;
}

export function alarmPermissionAsk(): (() => unknown) | null {
  return permissionAsk;
}
