// The sitter step at the end of each sync run on a keeper device: guides that changed go up again,
// reports come in, stopped links are taken down once.
import { clockNow } from '../../core/clock';
import { addDays, localToday } from '../../core/dates';
import type { SitterLink } from '../../core/state/types/devices';
import { appState } from '../../core/store/records';
import type { SyncConfig } from '../relay/config';
import { guideStamp } from './guide-stamp';
import { guidePut, noteStopSent, stopSent } from './sitter-books';
import { plainGuide, pullSitterInbox, stopSitter, uploadGuide } from './sitter-exchange';

const FRESH_MS = 5 * 60_000;
const STALE_MS = 3 * 3_600_000;
const GUIDE_OPENS_DAYS_BEFORE = 7;
const KEPT_DAYS_AFTER = 3;

/** A link still in use: not stopped, and the day at most the day after its last day. */
export function sitterLinkLive(link: SitterLink, date: string): boolean {
  return !link.stopped && date <= addDays(link.to, 1);
}

/** Whether the guide should go up now: never up, changed and not just sent, or old. */
export function guideDue(link: SitterLink, stamp: string, now: number): boolean {
  const put = guidePut(link.sid);
  if (!put) return true;
  const age = now - put.at;
  return (put.stamp !== stamp && age > FRESH_MS) || age > STALE_MS;
}

/** One pass over the farm's links; answers how many events came in. */
export async function sitterStep(config: SyncConfig): Promise<number> {
  const links = [...appState.sitLinks.values()];
  if (links.length === 0) return 0;
  const today = localToday();
  let merged = 0;
  for (const link of links) {
    if (link.stopped) {
      if (!stopSent(link.sid)) {
        await stopSitter(config, link.sid);
        noteStopSent(link.sid);
      }
      continue;
    }
    if (today > addDays(link.to, KEPT_DAYS_AFTER)) continue;
    const guideOpen = today >= addDays(link.from, -GUIDE_OPENS_DAYS_BEFORE) && today <= addDays(link.to, 1);
    if (guideOpen) {
      const stamp = guideStamp(plainGuide(link) as unknown as Record<string, unknown>, today);
      if (guideDue(link, stamp, clockNow())) await uploadGuide(config, link);
    }
    merged += await pullSitterInbox(config, link);
  }
  return merged;
}
