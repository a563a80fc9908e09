// The phone shell's background check: its configuration, handed over at start and whenever sync
// settles, a check on demand, and the shell's report of a finished check.
import { callPhone } from '../../core/bridge';
import { toast } from '../../core/kit/toast';
import { devicePrefs } from '../../core/store/device-prefs';
import { appState, deviceId } from '../../core/store/records';
import { backgroundConfigOf, backgroundConfigText } from '../../chores';
import { syncConfig } from '../relay/config';
import { onSync } from '../relay/sync-status';

const FIRST_SEND_MS = 3_000;

/** The phone shell offers background checks. */
export function hasBackgroundCheck(): boolean {
  const bridge = (globalThis as { BarnlowNative?: Record<string, unknown> }).BarnlowNative;
  return !!bridge && typeof bridge === 'object' && typeof bridge.bgConfig === 'function';
}

export function backgroundCheckOn(): boolean {
  return devicePrefs().bgPush !== 'off';
}

/** The configuration's JSON text; "{}" while sync is off or the check is switched off. */
export function backgroundConfig(): string {
  return backgroundConfigText(backgroundConfigOf(appState, devicePrefs(), syncConfig(), deviceId()));
}

/** Hands the configuration to the shell; a failure is ignored. */
export function sendBackgroundConfig(): void {
  try {
    callPhone('bgConfig', backgroundConfig());
  } catch {
    // the next send tries again
  }
}

export function backgroundCheckNow(): void {
  sendBackgroundConfig();
  callPhone('bgCheckNow');
}

export function openBatterySettings(): void {
  callPhone('batterySettings');
}

/** The shell's report of a finished check. */
export function backgroundReport(state: unknown, text: unknown): void {
  if (state === 'done') {
    const n = Number(text);
    toast(n === 0 ? 'Checked - Nothing new to ring for' : `Checked - ${String(text)} ${n === 1 ? 'alert' : 'alerts'}`);
    return;
  }
  toast(`Background check: ${String(text ?? '')}`);
}

let started = false;

export function startBackgroundConfig(): void {
  if (started || !hasBackgroundCheck()) return;
  started = true;
  setTimeout(sendBackgroundConfig, FIRST_SEND_MS);
  onSync((status) => {
    if (status.state === 'ok' || status.state === 'off') sendBackgroundConfig();
  });
}
