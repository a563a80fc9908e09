// Which chores feed, which feed they give, and the days a feeding chore was due but not logged.
import { CHECK_WORDS, FEED_WORDS, choreFeed } from '../../core/queries/chore-counts';
import { NOT_FEEDING_KINDS } from '../../core/queries/feed-kinds';
import { assignedTo, choreDueDates, farmHemisphere } from '../../core/queries/chore-schedule';
import { isLive } from '../../core/queries/chore-schedule/fields';
import type { AppState } from '../../core/state/app-state';
import { perState } from '../../core/state/per-state';
import type { Chore } from '../../core/state/types/chores';
import type { FeedLog } from '../../core/state/types/feed';
import { clamp } from '../numbers';
import { DEFAULT_SCOOPS, LAST_COUNTS, MAX_SCOOPS } from './constants';
import { feedIndex } from './feed-index';
import { firstIndex } from '../../shared/sorted/first-index';

/** Live chores without a check word that give this feed (to this animal when one is given). */
export function feedingChoresOf(state: AppState, fid: string, uid?: string | null): Chore[] {
  const list: Chore[] = [];
  for (const chore of state.chores.values()) {
    if (!isLive(chore) || CHECK_WORDS.test(chore.title)) continue;
    const gives = choreFeed(state, chore);
    if (gives?.fid === fid && (!uid || gives.uid === uid)) list.push(chore);
  }
  return list;
}

/** "<cid>|<date>" of the feed's feedings logged with a chore from `from` to `to`. */
function loggedWithChore(state: AppState, fid: string, from: string, to: string): Set<string> {
  const logs = feedIndex(state, fid).logs;
  const keys = new Set<string>();
  for (let i = firstIndex(logs, (log) => log.date < from); i < logs.length && logs[i]!.date <= to; i += 1) {
    const log = logs[i]!;
    if (log.cid) keys.add(`${log.cid}|${log.date}`);
  }
  return keys;
}

/** The dates from `from` to `to` on which a feeding chore of the feed was due and neither logged nor skipped. */
export function missedFeedingDays(state: AppState, fid: string, from: string, to: string, uid?: string | null): Set<string> {
  const missed = new Set<string>();
  if (from > to) return missed;
  const logged = loggedWithChore(state, fid, from, to);
  const hemisphere = farmHemisphere(state);
  for (const chore of feedingChoresOf(state, fid, uid)) {
    for (const date of choreDueDates(chore, from, to, hemisphere)) {
      if (logged.has(`${chore.cid}|${date}`) || state.choreSkip.has(`${chore.cid}|${date}`)) continue;
      missed.add(date);
    }
  }
  return missed;
}

export function isFeedingChore(state: AppState, chore: Chore): boolean {
  if (typeof chore.fid === 'string' && chore.fid) return true;
  return FEED_WORDS.test(chore.title) && (CHECK_WORDS.test(chore.title) || choreFeed(state, chore) !== null);
}

/** The farm has feeds and a live feeding chore that is unassigned or this person's (any, without a person). */
export function hasFeedingChores(state: AppState, pid: string | null): boolean {
  if (state.feeds.size === 0) return false;
  for (const chore of state.chores.values()) {
    if (isLive(chore) && isFeedingChore(state, chore) && assignedTo(chore, pid)) return true;
  }
  return false;
}

export interface UsualScoops {
  n: number;
  from: 'usual' | 'ration' | '';
}

/** Each chore's feedings with a count, ordered by date and time of entry. */
const countedByChore = perState((state: AppState) => {
  const map = new Map<string, FeedLog[]>();
  const sorted = state.feedLogs
    .filter((log) => log.cid && (log.n ?? 0) > 0)
    .sort((a, b) => (a.date !== b.date ? (a.date < b.date ? -1 : 1) : a.at < b.at ? -1 : a.at > b.at ? 1 : 0));
  for (const log of sorted) {
    const list = map.get(log.cid!);
    if (list) list.push(log);
    else map.set(log.cid!, [log]);
  }
  return map;
}, { unchangedBy: NOT_FEEDING_KINDS });

/** A count held within 1 … the grid's last number. */
export function scoopCount(n: number): number {
  return clamp(Math.round(n), 1, MAX_SCOOPS);
}

/** The count a chore usually gives: its recent counted feedings, else its ration in the farm's measure. */
export function usualScoops(state: AppState, chore: Chore): UsualScoops {
  const counted = countedByChore(state).get(chore.cid);
  if (counted) {
    const tally = new Map<number, { times: number; last: number }>();
    counted.slice(-LAST_COUNTS).forEach((log, i) => {
      const n = scoopCount(log.n!);
      const seen = tally.get(n);
      tally.set(n, { times: (seen?.times ?? 0) + 1, last: i });
    });
    let best = 0;
    let bestSeen = { times: 0, last: -1 };
    for (const [n, seen] of tally) {
      if (seen.times > bestSeen.times || (seen.times === bestSeen.times && seen.last > bestSeen.last)) {
        best = n;
        bestSeen = seen;
      }
    }
    return { n: best, from: 'usual' };
  }
  const gives = choreFeed(state, chore);
  const feed = gives ? state.feeds.get(gives.fid) : undefined;
  if (gives?.perDay && feed?.per && feed.per.size > 0) {
    let daily = 0;
    for (const other of state.chores.values()) {
      if (!isLive(other) || other.every !== 'daily') continue;
      const g = choreFeed(state, other);
      if (g?.fid === gives.fid && g.uid === gives.uid) daily += 1;
    }
    return { n: scoopCount(gives.perDay / feed.per.size / Math.max(1, daily)), from: 'ration' };
  }
  return { n: DEFAULT_SCOOPS, from: '' };
}

