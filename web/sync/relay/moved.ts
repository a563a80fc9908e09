// A relay may say where it has moved; the device follows only within the hosts it already trusts.
import { DEFAULT_URL, httpsHost } from './endpoints';
import { saveSyncConfig, syncConfig } from './config';

/**
 * True when `moved` is an https endpoint (no query) on the host of `DEFAULT_URL` or of the
 * configured relay: a relay can't send a farm's sealed records to any other host.
 */
export function mayMoveTo(moved: string, configuredUrl: string): boolean {
  if (!moved.startsWith('https://')) return false;
  let target: URL;
  try {
    target = new URL(moved);
  } catch {
    return false;
  }
  if (target.search || target.hash || target.username || target.password) return false;
  const host = target.hostname.toLowerCase();
  return host === httpsHost(DEFAULT_URL) || host === httpsHost(configuredUrl);
}

/** Stores a relay's new address for the next run; the run in progress keeps the old one. */
export function followMove(moved: unknown): void {
  if (typeof moved !== 'string' || !moved.startsWith('https://')) return;
  const config = syncConfig();
  if (!config || config.url === moved || !mayMoveTo(moved, config.url)) return;
  saveSyncConfig({ ...config, url: moved });
}
