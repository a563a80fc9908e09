// The reported daily use of a feed, from logged feedings, counting only the days they were logged.
import { addDays, daysBetween } from '../../core/dates';
import { isActive } from '../../core/queries/units';
import type { AppState } from '../../core/state/app-state';
import type { FeedLog } from '../../core/state/types/feed';
import { MIN_LOGGED_DAYS, USE_WINDOWS } from './constants';
import { feedIndex } from './feed-index';
import { feedingChoresOf, missedFeedingDays } from './feeding-chores';
import { headOf, rationTotalOf } from './heads';
import { roundTo } from '../numbers';

export interface DailyUse {
  uid: string | null;
  ration: number | null;
  avg: number | null;
  need: number;
  okDays: number;
  days: number;
  byChore: boolean;
  heads: number;
  perHead: number | null;
}

function rationOf(state: AppState, fid: string, uid: string | null): { total: number; heads: number } {
  let total = 0;
  let heads = 0;
  for (const ration of state.rations.values()) {
    if (!ration.active || ration.fid !== fid) continue;
    if (uid !== null && !ration.uids.includes(uid)) continue;
    const only = uid === null ? undefined : new Set(ration.uids.filter((u) => u !== uid));
    const part = rationTotalOf(state, ration, only);
    total += part.total;
    heads += part.heads;
  }
  if (uid !== null && heads === 0) {
    const unit = state.units.get(uid);
    if (unit) heads = headOf(unit);
  }
  return { total, heads };
}

export function dailyUse(state: AppState, fid: string, uid: string | null, date: string): DailyUse {
  const feed = state.feeds.get(fid);
  const logs = feedIndex(state, fid).logs.filter((log) => log.date <= date && (uid === null || log.uid === uid));
  const { total, heads } = rationOf(state, fid, uid);
  const base: DailyUse = {
    uid, ration: total > 0 ? roundTo(total, 2) : null, avg: null, need: MIN_LOGGED_DAYS,
    okDays: 0, days: 0, byChore: false, heads, perHead: null,
  };
  if (logs.length === 0) return base;
  const byChore = feedingChoresOf(state, fid, uid).length > 0;
  const first = logs[0]!.date;
  const perLog = (log: FeedLog): number => (log.n && feed?.per ? log.n * feed.per.size : log.amount);
  let found = 0;
  for (const length of USE_WINDOWS) {
    const from = addDays(date, -length + 1) > first ? addDays(date, -length + 1) : first;
    const missed = byChore ? missedFeedingDays(state, fid, from, date, uid) : new Set<string>();
    const dropToday = missed.has(date);
    const counted = logs.filter((log) => log.date >= from && !missed.has(log.date));
    const dates = new Set(counted.map((log) => log.date));
    found = dates.size;
    if (found < MIN_LOGGED_DAYS) continue;
    const days = daysBetween(from, date) + 1 - (dropToday ? 1 : 0);
    const okDays = byChore ? days - (missed.size - (dropToday ? 1 : 0)) : dates.size;
    const sum = counted.reduce((s, log) => s + perLog(log), 0);
    const avg = roundTo(sum / Math.max(1, byChore ? okDays : days), 1);
    return { ...base, avg, need: 0, okDays, days, byChore, perHead: heads > 0 ? roundTo(avg / heads, 2) : null };
  }
  return { ...base, need: Math.max(1, MIN_LOGGED_DAYS - found) };
}

/** The daily use for each active animal the feedings name, else for all; none without feedings. */
export function dailyUseByAnimal(state: AppState, fid: string, date: string): DailyUse[] {
  const logs = feedIndex(state, fid).logs;
  if (logs.length === 0) return [];
  const uids = new Set<string>();
  for (const log of logs) {
    const unit = log.uid ? state.units.get(log.uid) : undefined;
    if (unit && isActive(unit)) uids.add(unit.uid);
  }
  if (uids.size === 0) return [dailyUse(state, fid, null, date)];
  return [...uids].map((uid) => dailyUse(state, fid, uid, date));
}
