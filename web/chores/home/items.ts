// What the home screen lists: today's chores of everyone, the missed ones carried forward, and the
// check-offs made today for earlier days; less the kinds this device hides.
import { dayNumber, dayString, isDate } from '../../core/dates';
import { choreDayKey } from '../../core/records/chores/day-key';
import type { LogEvent } from '../../core/log/event';
import type { AppState } from '../../core/state/app-state';
import { perState } from '../../core/state/per-state';
import { choresForDay, type ChoreDue } from '../../core/queries/chore-schedule';
import { checkOffOn, doneIndex, NOT_CHECK_OFF_KINDS, takenBackDays, type CheckOff } from '../../core/queries/chore-schedule/done-index';
import type { HiddenKind } from './tables';

/** Late check-offs of one local day in one order whoever lists them: by time, chore and due day. */
function byTime(a: CheckOff, b: CheckOff): number {
  if (a.done.at !== b.done.at) return a.done.at < b.done.at ? -1 : 1;
  if (a.done.cid !== b.done.cid) return a.done.cid < b.done.cid ? -1 : 1;
  return a.day - b.day;
}

function addLate(out: Map<number, CheckOff[]>, c: CheckOff): void {
  if (c.localDay === null || c.localDay <= c.day) return;
  const at = out.get(c.localDay);
  if (at) at.push(c);
  else out.set(c.localDay, [c]);
}

/** Takes out of the lists the check-offs that the batch's take-backs removed from the state. */
function dropTakenBack(out: Map<number, CheckOff[]>, state: AppState, added: readonly LogEvent[]): void {
  for (const { cid, day, key } of takenBackDays(added)) {
    const now = state.choreDone.get(key);
    for (const [localDay, list] of out) {
      const at = list.findIndex((c) => c.day === day && c.done.cid === cid && c.done !== now);
      if (at < 0) continue;
      list.splice(at, 1);
      if (list.length === 0) out.delete(localDay);
    }
  }
}

/** Check-offs made for an earlier due day, by the local day they were made on. */
const lateByLocalDay = perState(
  (state: AppState): Map<number, CheckOff[]> => {
    const out = new Map<number, CheckOff[]>();
    for (const list of doneIndex(state).byChore.values()) for (const c of list) addLate(out, c);
    for (const list of out.values()) list.sort(byTime);
    return out;
  },
  {
    unchangedBy: NOT_CHECK_OFF_KINDS,
    // A check-off made now for an earlier day joins its local day's list; one taken back leaves it.
    extend: (out, state, added) => {
      dropTakenBack(out, state, added);
      const index = doneIndex(state);
      for (const ev of added) {
        if (ev.kind !== 'chore.done') continue;
        const key = choreDayKey(ev.data?.cid, ev.data?.date);
        const done = key === null ? undefined : state.choreDone.get(key);
        if (!done || !isDate(done.date)) continue;
        const c = checkOffOn(index.byChore.get(done.cid), dayNumber(done.date));
        if (!c || c.localDay === null || out.get(c.localDay)?.includes(c)) continue;
        addLate(out, c);
        out.get(c.localDay)?.sort(byTime);
      }
      return true;
    },
  },
);

/** The check-offs made on the date (its local day) for earlier due days, as done items of their due day. */
export function lateDoneToday(state: AppState, date: string): ChoreDue[] {
  const items: ChoreDue[] = [];
  for (const c of lateByLocalDay(state).get(dayNumber(date)) ?? []) {
    const chore = state.chores.get(c.done.cid);
    if (!chore || chore.gone) continue;
    const due = dayString(c.day);
    items.push({ chore, date: due, key: `${chore.cid}|${due}`, done: c.done, late: false, at: null, by: null });
  }
  return items.sort((a, b) => (a.done!.at < b.done!.at ? -1 : a.done!.at > b.done!.at ? 1 : 0));
}

/** The home screen's items of the date. */
export function homeItems(state: AppState, date: string, hidden: ReadonlySet<HiddenKind> = new Set()): ChoreDue[] {
  const list = choresForDay(state, date);
  const seen = new Set(list.map((i) => i.key));
  for (const item of lateDoneToday(state, date)) if (!seen.has(item.key)) list.push(item);
  return hidden.size === 0 ? list : list.filter((i) => !hidden.has(i.chore.every as HiddenKind));
}
