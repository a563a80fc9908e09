// "Add as chores": one daily chore per feeding time of a horse's chart, its note the chart's amounts.
import type { NewRecord } from '../../core/log/new-record';
import { choreSet } from '../../core/records/chores/chore-set';
import type { AppState } from '../../core/state/app-state';
import type { FeedRow } from '../../core/state/types/animals';
import type { Unit } from '../../core/state/unit-types';
import { horseName } from './horse-list';
import { FEED_SLOTS, HORSE_FEED_LIB } from './horse-words';

type Slot = 'am' | 'mid' | 'pm';

/** The rows of one feeding time as "<amount> <feed>", joined by ", ". */
export function slotNote(rows: readonly FeedRow[], slot: Slot): string {
  return rows.filter((r) => r[slot].trim() !== '').map((r) => `${r[slot].trim()} ${r.what}`).join(', ');
}

export interface FeedingChorePlan {
  records: NewRecord[];
  added: number;
  updated: number;
}

/** New chores for the chart's feeding times that have none, and the notes of the existing ones. */
export function feedingChorePlan(state: AppState, unit: Unit, today: string, newId: () => string): FeedingChorePlan {
  const rows = unit.horse?.feed ?? [];
  const existing = [...state.chores.values()].filter((c) => c.uid === unit.uid && !c.gone && c.lib === HORSE_FEED_LIB);
  const records: NewRecord[] = [];
  let added = 0;
  for (const { slot, word } of FEED_SLOTS) {
    const note = slotNote(rows, slot);
    const mine = existing.filter((c) => c.slot === slot);
    for (const chore of mine) records.push(choreSet({ cid: chore.cid, note }));
    if (mine.length > 0 || note === '') continue;
    added++;
    records.push(choreSet({
      cid: newId(), title: `Feed ${horseName(unit)} (${word})`, note, every: 'daily', slot, uid: unit.uid, assign: [],
      start: today, active: true, cat: 'horses', lib: HORSE_FEED_LIB, photo: 'off', count: 'off',
    }));
  }
  return { records, added, updated: records.length - added };
}

/** The toast after the chores are written, or "Nothing to add". */
export function feedingChoreToast(plan: FeedingChorePlan): string {
  if (plan.records.length === 0) return 'Nothing to add';
  const head = plan.added > 0 ? `${plan.added} feeding chore${plan.added > 1 ? 's' : ''} added` : 'Feeding chores updated';
  return `${head} - assign them on the Chores page`;
}
