// When a timer starts on a phone that may not ring: the toast's warning and a trouble line.
import { troubleLog } from '../../core/kit/trouble-log';
import type { Chore } from '../../core/state/types/chores';
import { devicePrefs } from '../../core/store/device-prefs';
import { alarmPermissionAsk, readAlarmStatus } from './alarm-bridge';
import { isAlarmPhone } from './alarm-check-panel';
import { alarmProblem } from './alarm-checklist';

export const MAY_NOT_RING = ' - ⚠ THIS PHONE MAY NOT RING: ask a parent to open Settings › Chore timers › Alarm check';

/** Asks for notifications first when they are off; answers the toast's addition, or empty. */
export async function timerRingWarning(chore: Chore): Promise<string> {
  if (chore.timerOff || devicePrefs().timerAlarm === 'off' || !isAlarmPhone()) return '';
  let status = readAlarmStatus();
  const ask = alarmPermissionAsk();
  if (status?.notif === false && ask) {
    try {
      await ask();
    } catch {
      // Asking is a courtesy; the status read again says what holds.
    }
    status = readAlarmStatus();
  }
  const problem = alarmProblem(status);
  if (!problem) return '';
  troubleLog(`timer started but this phone may not ring: ${problem}`);
  return MAY_NOT_RING;
}
