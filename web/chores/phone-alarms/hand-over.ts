// Keeps the phone's alarm clock in step with the timers: the list at start and after each burst of changes,
// the alarm log copied a little after start and whenever the page comes back into view.
import { onChange } from '../../core/store/records';
import { copyAlarmLog, pushPhoneAlarms } from './alarm-bridge';
import { isAlarmPhone, renderAlarmCheck } from './alarm-check-panel';

const BURST_QUIET_MS = 800;
const FIRST_LOG_COPY_MS = 4000;

let started = false;

export function startAlarmHandOver(): void {
  if (started || !isAlarmPhone()) return;
  started = true;
  pushPhoneAlarms();
  let waiting: ReturnType<typeof setTimeout> | null = null;
  onChange(() => {
    if (waiting !== null) clearTimeout(waiting);
    waiting = setTimeout(() => {
      waiting = null;
      pushPhoneAlarms();
    }, BURST_QUIET_MS);
  });
  setTimeout(copyAlarmLog, FIRST_LOG_COPY_MS);
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState !== 'visible') return;
    copyAlarmLog();
    renderAlarmCheck();
  });
}
