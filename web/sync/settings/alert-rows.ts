// The delivery rows of the "Phone alerts" card: the test button, this device's check-off alerts and
// quiet hours, and the phone's background check; each device setting is stored at once.
import { $ } from '../../core/kit/dom';
import { esc } from '../../core/kit/escape';
import { toast } from '../../core/kit/toast';
import { holdWhileTyping } from '../../core/kit/held-typing';
import { devicePrefs, setDevicePrefs } from '../../core/store/device-prefs';
import { testAlerts } from '../../chores';
import {
  backgroundCheckNow, backgroundCheckOn, hasBackgroundCheck, openBatterySettings, sendBackgroundConfig,
} from '../background/background-check';

export const TEST_BUTTON = 'Turn on / Test alerts';

export function testAlertsRow(): string {
  return `<div class="row"><button type="button" class="btn ghost" id="sTestAlerts">${esc(TEST_BUTTON)}</button></div>` +
    `<p class="muted" id="sTestAlertsOut" aria-live="polite"></p>`;
}

export function backgroundRows(): string {
  if (!hasBackgroundCheck()) return '';
  const on = backgroundCheckOn();
  return `<h3>When Barnlow is closed</h3>` +
    `<label>Check the farm in the background <select id="sBgPush">` +
    `<option value="on"${on ? ' selected' : ''}>On - About every 15 minutes</option>` +
    `<option value="off"${on ? '' : ' selected'}>Off</option></select></label>` +
    `<div class="row"><button type="button" class="btn ghost" id="sBgCheck">Check now</button> ` +
    `<button type="button" class="btn ghost" id="sBgBattery">Battery settings</button></div>` +
    `<p class="muted">The background check rings for problem reports, chores sent back, new chores, cheers and (on a parent's phone) check-offs, even when Barnlow is closed. If it stays quiet, open Battery settings and set Barnlow to Unrestricted.</p>`;
}

export function wireAlertRows(root: ParentNode): void {
  const button = $<HTMLButtonElement>('#sTestAlerts', root);
  const out = $('#sTestAlertsOut', root);
  button?.addEventListener('click', () => {
    button.disabled = true;
    testAlerts()
      .then((answer) => {
        if (out) out.textContent = answer;
      }, (err: unknown) => {
        if (out) out.textContent = err instanceof Error ? err.message : String(err);
      })
      .finally(() => {
        button.disabled = false;
      });
  });
  const done = $<HTMLSelectElement>('#sDoneAlerts', root);
  done?.addEventListener('change', () => {
    setDevicePrefs({ doneAlerts: done.value === 'off' ? 'off' : 'on' });
    sendBackgroundConfig();
    toast('Saved for this device');
  });
  const from = $<HTMLInputElement>('#sQuietFrom', root);
  const to = $<HTMLInputElement>('#sQuietTo', root);
  for (const field of [from, to]) {
    if (field) holdWhileTyping(field);
    field?.addEventListener('change', () => {
      setDevicePrefs({ quietFrom: from?.value ?? '', quietTo: to?.value ?? '' });
      sendBackgroundConfig();
      toast('Quiet hours saved for this device');
    });
  }
  const push = $<HTMLSelectElement>('#sBgPush', root);
  push?.addEventListener('change', () => {
    setDevicePrefs({ bgPush: push.value === 'off' ? 'off' : 'on' });
    sendBackgroundConfig();
    toast(push.value === 'off' ? 'Background check off for this phone' : 'Background check on for this phone');
  });
  $('#sBgCheck', root)?.addEventListener('click', () => {
    backgroundCheckNow();
    toast('Checking the farm…');
  });
  $('#sBgBattery', root)?.addEventListener('click', openBatterySettings);
}

/** The stored quiet hours as the fields show them. */
export function quietFieldValue(value: unknown, fallback: string): string {
  return typeof value === 'string' ? value : fallback;
}


