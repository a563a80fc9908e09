// The feed a chore gives, and how much of it a day.
import type { AppState } from '../../state/app-state';
import type { Chore } from '../../state/types/chores';
import { FEED_WORDS } from './words';

export interface ChoreFeed {
  fid: string;
  uid: string | null;
  perDay: number | null;
}

function unitId(chore: Chore): string | null {
  return typeof chore.uid === 'string' && chore.uid ? chore.uid : null;
}

/** The first active ration of the feed listing the unit, times its head count, to 2 decimals. */
function perDayOf(state: AppState, fid: string, uid: string | null): number | null {
  const unit = uid ? state.units.get(uid) : undefined;
  if (!unit || !uid) return null;
  const heads = unit.kind === 'group' || unit.kind === 'eggs' ? (Number(unit.count) || 0) : 1;
  for (const ration of state.rations.values()) {
    if (ration.active && ration.fid === fid && ration.uids.includes(uid)) {
      return Math.round(ration.perHead * heads * 100) / 100;
    }
  }
  return null;
}

export function choreFeed(state: AppState, chore: Chore): ChoreFeed | null {
  const uid = unitId(chore);
  if (chore.fid !== undefined && chore.fid !== null) {
    const feed = state.feeds.get(String(chore.fid));
    return feed?.active ? { fid: feed.fid, uid, perDay: perDayOf(state, feed.fid, uid) } : null;
  }
  if (chore.fid === null || uid === null || !FEED_WORDS.test(chore.title)) return null;
  const fids = new Set<string>();
  for (const ration of state.rations.values()) {
    if (ration.active && ration.uids.includes(uid) && state.feeds.get(ration.fid)?.active) fids.add(ration.fid);
  }
  if (fids.size !== 1) return null;
  const [fid] = fids as Set<string>;
  return { fid: fid!, uid, perDay: perDayOf(state, fid!, uid) };
}
