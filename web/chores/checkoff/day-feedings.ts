// The feedings logged with a chore on a day, indexed once per state.
import type { AppState } from '../../core/state/app-state';
import { perState } from '../../core/state/per-state';
import { NOT_FEEDING_KINDS } from '../../core/queries/feed-kinds';
import type { FeedLog } from '../../core/state/types/feed';

const feedingsByDay = perState((state: AppState) => {
  const map = new Map<string, FeedLog[]>();
  for (const log of state.feedLogs) {
    if (!log.cid) continue;
    const key = `${log.cid}|${log.date}`;
    const list = map.get(key);
    if (list) list.push(log);
    else map.set(key, [log]);
  }
  return map;
}, { unchangedBy: NOT_FEEDING_KINDS });

export function dayFeedings(state: AppState, cid: string, date: string): FeedLog[] {
  return feedingsByDay(state).get(`${cid}|${date}`) ?? [];
}

/** The measure text when one was counted, else the amount and unit. */
export function feedingText(state: AppState, log: FeedLog): string {
  return log.qty || `${log.amount} ${state.feeds.get(log.fid)?.unit ?? ''}`.trim();
}
