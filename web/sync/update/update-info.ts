// Reading the update feed: the newer version for this platform, if any, and whether it may be downloaded.
import { DOWNLOAD_PAGE, MAKER_WEB_HOST, UPDATE_FEEDS } from './feed';

export interface UpdateInfo {
  version: string;
  url: string;
  notes: string;
  blocked?: boolean;
}

export type Platform = 'android' | 'windows' | 'mac' | 'linux';

function leadingNumber(part: string | undefined): number {
  const m = /^\d+/.exec(part ?? '');
  return m ? Number(m[0]) : 0;
}

/** True when version a is newer than b, by the first three dotted numbers. */
export function isNewerVersion(a: string, b: string): boolean {
  const pa = String(a).split('.');
  const pb = String(b).split('.');
  for (let i = 0; i < 3; i++) {
    const x = leadingNumber(pa[i]);
    const y = leadingNumber(pb[i]);
    if (x !== y) return x > y;
  }
  return false;
}

export function platformOf(userAgent: string): Platform {
  if (/android/i.test(userAgent)) return 'android';
  if (/macintosh|mac os x/i.test(userAgent)) return 'mac';
  if (/windows/i.test(userAgent)) return 'windows';
  return 'linux';
}

/** An HTTPS address on the maker's web host (with or without "www."). */
export function onMakerHost(url: string): boolean {
  try {
    const u = new URL(url);
    return u.protocol === 'https:' && (u.hostname === MAKER_WEB_HOST || u.hostname === 'www.' + MAKER_WEB_HOST);
  } catch {
    return false;
  }
}

async function readFeed(feeds: readonly string[]): Promise<{ feed: Record<string, unknown>; origin: string }> {
  let last: unknown = new Error('no answer');
  for (const url of feeds) {
    try {
      const response = await fetch(`${url}?t=${Date.now()}`, { cache: 'no-store' });
      if (!response.ok) throw new Error(`the website said ${response.status}`);
      const feed: unknown = await response.json();
      if (!feed || typeof feed !== 'object') throw new Error('the feed is not readable');
      return { feed: feed as Record<string, unknown>, origin: new URL(url).origin };
    } catch (err) {
      last = err;
    }
  }
  throw last;
}

/**
 * The update for this platform, or null (none newer, none for it, or a Mac). On Linux the
 * desktop version is reported, but never as a download: the user is sent to the download page.
 */
export async function fetchUpdateInfo(
  running: string,
  userAgent: string = navigator.userAgent,
  feeds: readonly string[] = UPDATE_FEEDS,
): Promise<UpdateInfo | null> {
  const { feed, origin } = await readFeed(feeds);
  const platform = platformOf(userAgent);
  if (platform === 'mac') return null;
  const entry = feed[platform === 'android' ? 'android' : 'windows'];
  if (!entry || typeof entry !== 'object') return null;
  const { version } = entry as Record<string, unknown>;
  const file = (entry as Record<string, unknown>)[platform === 'android' ? 'apk' : 'exe'];
  if (typeof version !== 'string' || typeof file !== 'string' || !isNewerVersion(version, running)) return null;
  const notes = typeof feed.notes === 'string' ? feed.notes : '';
  const url = file.startsWith('http') ? file : origin + file;
  if (platform === 'linux' || !onMakerHost(url)) return { version, url: '', notes, blocked: true };
  return { version, url, notes };
}

export { DOWNLOAD_PAGE };
