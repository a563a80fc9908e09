// The terms step of the start-up: a parent device's agreement covers every device of the farm.
import { saveNow } from '../kit/save';
import { termsOk } from '../records/farm-settings';
import { isParentDevice } from '../authority/device-authority';
import { devicePrefs, setDevicePrefs } from '../store/device-prefs';
import { appState } from '../store/records';
import { service } from './service-registry';

/** The highest agreed terms version written by a parent device; 0 when none. */
export function agreedTermsVersion(): number {
  let best = 0;
  for (const t of appState.terms ?? []) {
    if (typeof t.v === 'number' && t.v > best && isParentDevice(appState, t.dev)) best = t.v;
  }
  return best;
}

/** The terms version this device counts as agreed: its own agreement or a parent device's. */
function agreedHere(): number {
  return Math.max(Number(devicePrefs().termsV) || 0, agreedTermsVersion());
}

/** True when the terms step will pass at once: no gate registered, or the current terms agreed. */
export function termsAgreed(): boolean {
  const version = service('TERMS_VERSION');
  return !service('termsGate') || version === undefined || agreedHere() >= version;
}

/** Shows the registered terms gate and waits until it is passed; passes at once when none is registered. */
export async function termsStep(): Promise<void> {
  const gate = service('termsGate');
  const version = service('TERMS_VERSION');
  if (!gate || version === undefined) return;
  const agreed = agreedTermsVersion();
  const own = Number(devicePrefs().termsV) || 0;
  if (agreed >= version && own < agreed) setDevicePrefs({ termsV: agreed });
  const shown = agreedHere();
  await gate(
    shown,
    async (name) => {
      setDevicePrefs({ termsV: version });
      await saveNow([termsOk({ v: version, by: name })]);
    },
    !!devicePrefs().youth,
  );
}
