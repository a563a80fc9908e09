// Clock times of chores: slot times, own times, the day's done-by deadlines.
import type { AppState } from '../../state/app-state';
import type { Chore, DoneBy } from '../../state/types/chores';
import { DEFAULT_CHORE_TIMES, SLOT_NAMES, type ChoreSlot, type SlotName } from './constants';
import { ownTime, validTime } from './fields';

/** "7:00 AM"; the empty text for anything that is not a clock time. */
export function clock12(time: unknown): string {
  const t = validTime(time);
  if (t === null) return '';
  const h = Number(t.slice(0, 2));
  return `${((h + 11) % 12) + 1}:${t.slice(3, 5)} ${h < 12 ? 'AM' : 'PM'}`;
}

/** The default slot times with the farm's own laid over them. */
export function slotTimes(state: AppState): Record<SlotName, string> {
  const own = state.farm.choreTimes ?? {};
  const times = { ...DEFAULT_CHORE_TIMES };
  for (const slot of ['am', 'mid', 'pm'] as const) {
    const t = own[slot];
    if (t !== undefined && t !== null) times[slot] = t;
  }
  return times;
}

export function choreTime(state: AppState, chore: Chore): string | null {
  if (chore.slot) return validTime(slotTimes(state)[chore.slot]);
  return ownTime(chore);
}

export function choreTimeText(state: AppState, chore: Chore): string {
  if (chore.slot) {
    const time = clock12(choreTime(state, chore));
    return time ? `${SLOT_NAMES[chore.slot]} ${time}` : SLOT_NAMES[chore.slot];
  }
  return clock12(ownTime(chore));
}

export function choreSlot(_state: AppState, chore: Chore): ChoreSlot {
  if (chore.slot) return chore.slot;
  const t = ownTime(chore);
  if (t === null) return 'any';
  return t < '11:00' ? 'am' : t < '17:00' ? 'mid' : 'pm';
}

/** The date's done-by deadline for this chore, or null. */
export function doneByFor(state: AppState, chore: Chore, date: string): string | null {
  const rec = state.doneBy.get(date);
  if (!rec) return null;
  const applies = rec.pids.length === 0 || chore.assign.length === 0 || chore.assign.some((pid) => rec.pids.includes(pid));
  if (!applies) return null;
  if (rec.slots) return validTime(rec.slots[choreSlot(state, chore)]);
  return validTime(rec.time);
}

export function hasSlotDeadlines(state: AppState, date: string): boolean {
  return Boolean(state.doneBy.get(date)?.slots);
}

/** The record names the person, or (naming nobody) the person is a youth. */
export function doneByAppliesTo(state: AppState, date: string, pid?: string | null): boolean {
  const rec = state.doneBy.get(date);
  if (!rec || !pid) return false;
  return rec.pids.length > 0 ? rec.pids.includes(pid) : state.people.get(pid)?.role === 'youth';
}

const PART_WORDS = [
  ['am', 'Morning chores'], ['mid', 'Afternoon chores'], ['pm', 'Evening chores'], ['any', 'Any-time chores'],
] as const;

export function doneByText(rec: DoneBy): string {
  if (!rec.slots) return `Chores done by ${clock12(rec.time)}`;
  const slots = rec.slots;
  return PART_WORDS.filter(([part]) => validTime(slots[part]) !== null)
    .map(([part, words]) => `${words} by ${clock12(slots[part])}`)
    .join(' · ');
}

/** The deadline when it moves the chore (no own time, earlier, or a day of per-part deadlines), else the own time. */
export function effectiveChoreTime(state: AppState, chore: Chore, date: string): string | null {
  const t = choreTime(state, chore);
  const d = doneByFor(state, chore, date);
  return d !== null && (t === null || d < t || hasSlotDeadlines(state, date)) ? d : t;
}
