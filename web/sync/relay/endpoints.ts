// Where the relay is: both set when the pages are built (CMake options BARNLOW_SYNC_URL and
// BARNLOW_SYNC_FORMER_HOST), so a family's own relay or a test's loopback relay is one build away.

/** The relay endpoint used when nothing else is given. */
export const DEFAULT_URL: string = __SYNC_DEFAULT_URL__;

/** The relay's retired former host: stored URLs on it move to `DEFAULT_URL`. */
export const FORMER_HOST: string = __SYNC_FORMER_HOST__;

/** The lower-case host name of an https URL, or null for anything else. */
export function httpsHost(url: string): string | null {
  try {
    const parsed = new URL(url);
    return parsed.protocol === 'https:' ? parsed.hostname.toLowerCase() : null;
  } catch {
    return null;
  }
}

/** True for an https URL on the retired host, with or without a leading "www." label. */
export function onFormerHost(url: string): boolean {
  const host = httpsHost(url);
  if (!host || !FORMER_HOST) return false;
  const former = FORMER_HOST.toLowerCase();
  return host === former || host === `www.${former}`;
}
