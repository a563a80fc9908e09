// The feedings logged with a chore on a day, indexed once per state.
import type { AppState } from '../../core/state/app-state';
import { foldedGrowth, perState, type FoldedFigures } from '../../core/state/per-state';
import { DAY_ENTRY_TAKING_KINDS, takenDayParts } from '../../core/records/chores/day-entries';
import { NOT_FEEDING_KINDS } from '../../core/queries/feed-kinds';
import type { FeedLog } from '../../core/state/types/feed';
import type { LogEvent } from '../../core/log/event';

interface DayFeedings extends FoldedFigures {
  map: Map<string, FeedLog[]>;
}

function fileFeeding(map: Map<string, FeedLog[]>, log: FeedLog): void {
  if (!log.cid) return;
  const key = `${log.cid}|${log.date}`;
  const list = map.get(key);
  if (list) list.push(log);
  else map.set(key, [log]);
}

/**
 * The chore days the take-backs name, listed again over the state's feedings in their order (a day
 * left with none has no list): every feeding a take-back takes is filed under its day's key.
 */
function retakeFeedings(map: Map<string, FeedLog[]>, feedLogs: readonly FeedLog[], taking: readonly LogEvent[]): void {
  const keys = new Set(takenDayParts(taking).map((day) => day.key));
  for (const key of keys) map.delete(key);
  for (const log of feedLogs) if (log.cid && keys.has(`${log.cid}|${log.date}`)) fileFeeding(map, log);
}

// A feeding saved joins the end of the state's list, and of its chore day's list here.
const feedingsByDay = perState(
  (state: AppState): DayFeedings => {
    const map = new Map<string, FeedLog[]>();
    for (const log of state.feedLogs) fileFeeding(map, log);
    return { map, folded: [state.feedLogs.length] };
  },
  foldedGrowth<DayFeedings>(NOT_FEEDING_KINDS, DAY_ENTRY_TAKING_KINDS, (state) => [state.feedLogs], (v, _, log: FeedLog) => fileFeeding(v.map, log),
    (v, state, taking) => retakeFeedings(v.map, state.feedLogs, taking)),
);

export function dayFeedings(state: AppState, cid: string, date: string): FeedLog[] {
  return feedingsByDay(state).map.get(`${cid}|${date}`) ?? [];
}

/** The measure text when one was counted, else the amount and unit. */
export function feedingText(state: AppState, log: FeedLog): string {
  return log.qty || `${log.amount} ${state.feeds.get(log.fid)?.unit ?? ''}`.trim();
}
