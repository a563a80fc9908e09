// The mounted alarm check panel: drawn from the shell's status, with its fix, test and check-again buttons.
import { inHost, callPhone } from '../../core/bridge';
import { $, $$ } from '../../core/kit/dom';
import { toast } from '../../core/kit/toast';
import { alarmPermissionAsk, localStamp, readAlarmLog, readAlarmStatus } from './alarm-bridge';
import { alarmCheckMarkup } from './alarm-check-markup';
import { settle } from '../../core/kit/save';

const TEST_SECONDS = 60;
const REDRAW_SOON_MS = 1500;
const REDRAW_AFTER_RING_MS = 75_000;

interface Mounted {
  el: HTMLElement;
  ask: (() => unknown) | null;
}

let mounted: Mounted | null = null;

/** The phone build: Android with the host's command bridge. */
export function isAlarmPhone(): boolean {
  return inHost && typeof navigator !== 'undefined' && /android/i.test(navigator.userAgent);
}

async function fix(code: string): Promise<void> {
  if (code === 'notif' && mounted?.ask) {
    try {
      await mounted.ask();
    } catch {
      // The status read below tells whether it was granted.
    }
    if (readAlarmStatus()?.notif === true) {
      renderAlarmCheck();
      return;
    }
  }
  callPhone('alarmFix', code || 'app');
}

function wire(el: HTMLElement): void {
  for (const b of $$<HTMLButtonElement>('.acfix', el)) b.addEventListener('click', () => settle(fix(b.dataset.fix ?? '')));
  $('.actest', el)?.addEventListener('click', () => {
    callPhone('alarmTest', TEST_SECONDS);
    toast('🔔 Test alarm set - lock the phone now; it rings in 1 minute');
    setTimeout(() => renderAlarmCheck(), REDRAW_SOON_MS);
    setTimeout(() => renderAlarmCheck(), REDRAW_AFTER_RING_MS);
  });
  $('.acagain', el)?.addEventListener('click', () => {
    renderAlarmCheck();
    toast('Checked');
  });
}

/** Redraws the mounted panel while it is shown; nothing off the phone build. */
export function renderAlarmCheck(): void {
  if (!mounted || !mounted.el.isConnected) return;
  if (!isAlarmPhone()) {
    mounted.el.innerHTML = '';
    return;
  }
  const status = readAlarmStatus();
  mounted.el.innerHTML = alarmCheckMarkup(status, status ? readAlarmLog() : [], localStamp);
  wire(mounted.el);
}

/** Shows the panel in the element; the kids' home passes the registered permission question. */
export function mountAlarmCheck(el: HTMLElement, ask: (() => unknown) | null = alarmPermissionAsk()): void {
  mounted = { el, ask };
  renderAlarmCheck();
}
