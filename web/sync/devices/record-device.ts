// Each copy of the farm enters itself in the farm's device list and keeps its version there current.
import { appendEvents, appState, deviceId } from '../../core/store/records';
import { devicePrefs } from '../../core/store/device-prefs';
import { troubleLog } from '../../core/kit/trouble-log';
import { errorText } from '../../core/error-text';
import { afterNextPaint } from '../../core/kit/after-paint';

/** A device counts as a PC when its user agent names no phone or tablet. */
export function looksLikePC(userAgent: string = navigator.userAgent): boolean {
  return !/android|iphone|ipad/i.test(userAgent);
}

/** The append under way, if any. */
let appending: Promise<void> | null = null;

/** The device.set this device should append, or null when the list already holds it with this version. */
export function ownDeviceEntry(version: string): Record<string, unknown> | null {
  const dev = deviceId();
  if (!dev) return null;
  const entry = appState.devices.get(dev);
  if (entry && (version === '' || entry.ver === version)) return null;
  if (entry) return { dev, ver: version };
  const data: Record<string, unknown> = { dev, kind: looksLikePC() ? 'pc' : 'phone', name: '', pid: devicePrefs().person ?? null };
  if (version !== '') data.ver = version;
  return data;
}

/**
 * Makes sure this device is in the list with its version, once the window has shown what it just
 * drew; a call while one is appending answers that append.
 */
export function recordThisDevice(version = ''): Promise<void> {
  if (appending) return appending;
  const data = ownDeviceEntry(version);
  if (!data) return Promise.resolve();
  appending = (async () => {
    try {
      // The entry is as things stand now; its save (and the redraw after it) waits until the page
      // just drawn has been shown: at start that is the farm, which a big farm takes a while to draw.
      await afterNextPaint();
      await appendEvents({ kind: 'device.set', data });
    } catch (err) {
      troubleLog(`device list: ${errorText(err)}`);
    } finally {
      appending = null;
    }
  })();
  return appending;
}

/**
 * This device in the list as the records now stand: after an append already under way (made from
 * the records before a change, such as setting them aside), once more from the records as they are.
 */
export async function listThisDevice(version: string): Promise<void> {
  if (appending) await appending;
  await recordThisDevice(version);
}
