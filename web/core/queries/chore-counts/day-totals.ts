// Eggs and milk of a day, by part of the day; indexed once per state.
import type { AppState } from '../../state/app-state';
import type { DaySlot, EggRecord, MilkRecord } from '../../state/types/production';
import { foldedGrowth, perState, type FoldedFigures } from '../../state/per-state';
import { DAY_ENTRY_TAKING_KINDS, takenDayParts } from '../../records/chores/day-entries';
import type { LogEvent } from '../../log/event';

export interface EggDay {
  total: number;
  am: number;
  pm: number;
  other: number;
  broken: number;
}

export interface MilkDay {
  lb: number;
  am: number;
  pm: number;
  other: number;
}

function part(slot: DaySlot): 'am' | 'pm' | 'other' {
  return slot === 'am' || slot === 'pm' ? slot : 'other';
}

/** Kinds that never add, take back or change an egg or milk entry. */
export const NOT_EGG_OR_MILK_KINDS: readonly string[] = [
  'chore.done', 'chore.step', 'chore.note', 'chore.skip', 'chore.cheer', 'feed.log', 'feed.bag', 'feed.buy', 'feed.count',
  'weight', 'note', 'money.set', 'task.done', 'health', 'treat', 'dated', 'inspect', 'mite', 'unit.edit', 'device.set',
];

const num = (n: unknown): number => (typeof n === 'number' && Number.isFinite(n) ? n : 0);

const emptyEggDay = (): EggDay => ({ total: 0, am: 0, pm: 0, other: 0, broken: 0 });
const emptyMilkDay = (): MilkDay => ({ lb: 0, am: 0, pm: 0, other: 0 });

function addEggTo(day: EggDay, rec: EggRecord): void {
  day.total += num(rec.count);
  day.broken += num(rec.broken);
  day[part(rec.slot)] += num(rec.count);
}

function addMilkTo(day: MilkDay, rec: MilkRecord): void {
  day.lb += num(rec.lb);
  day[part(rec.slot)] += num(rec.lb);
}

function dayOf<T>(days: Map<string, T>, date: string, empty: () => T): T {
  let day = days.get(date);
  if (!day) days.set(date, (day = empty()));
  return day;
}

const addEgg = (days: Map<string, EggDay>, rec: EggRecord): void => addEggTo(dayOf(days, rec.date, emptyEggDay), rec);
const addMilk = (days: Map<string, MilkDay>, rec: MilkRecord): void => addMilkTo(dayOf(days, rec.date, emptyMilkDay), rec);

interface DayFigures<T> extends FoldedFigures {
  days: Map<string, T>;
}

/**
 * Adds each record into the figures of its date that `dayFor` gives (none: left out). The records
 * come mostly in date order, so a run of one date is added into the day found for its first record.
 */
function addByDate<R extends { date: string }, T>(records: readonly R[], dayFor: (date: string) => T | undefined, add: (day: T, rec: R) => void): void {
  let date: string | null = null;
  let day: T | undefined;
  for (let i = 0; i < records.length; i++) {
    const rec = records[i]!;
    if (rec.date !== date) {
      date = rec.date;
      day = dayFor(date);
    }
    if (day) add(day, rec);
  }
}

/** Every record added into its date's figures. */
function addAll<R extends { date: string }, T>(records: readonly R[], add: (day: T, rec: R) => void, empty: () => T): Map<string, T> {
  const days = new Map<string, T>();
  addByDate(records, (date) => dayOf(days, date, empty), add);
  return days;
}

/**
 * The figures of the dates whose entries the take-backs took, added up again over the list in its
 * order (a date left with no entry has none), as a fresh build adds them.
 */
function retakeDays<R extends { date: string }, T>(
  days: Map<string, T>, records: readonly R[], taking: readonly LogEvent[], add: (day: T, rec: R) => void, empty: () => T,
): void {
  const dates = new Set(takenDayParts(taking).flatMap((day) => day.parts.map((part) => part.date)));
  for (const date of dates) days.delete(date);
  addByDate(records, (date) => (dates.has(date) ? dayOf(days, date, empty) : undefined), add);
}

const eggDays = perState(
  (state): DayFigures<EggDay> => ({ days: addAll(state.eggs, addEggTo, emptyEggDay), folded: [state.eggs.length] }),
  foldedGrowth<DayFigures<EggDay>>(NOT_EGG_OR_MILK_KINDS, DAY_ENTRY_TAKING_KINDS, (state) => [state.eggs], (v, _, rec: EggRecord) => addEgg(v.days, rec),
    (v, state, taking) => retakeDays(v.days, state.eggs, taking, addEggTo, emptyEggDay)),
);

const milkDays = perState(
  (state): DayFigures<MilkDay> => ({ days: addAll(state.milk, addMilkTo, emptyMilkDay), folded: [state.milk.length] }),
  foldedGrowth<DayFigures<MilkDay>>(NOT_EGG_OR_MILK_KINDS, DAY_ENTRY_TAKING_KINDS, (state) => [state.milk], (v, _, rec: MilkRecord) => addMilk(v.days, rec),
    (v, state, taking) => retakeDays(v.days, state.milk, taking, addMilkTo, emptyMilkDay)),
);

export function eggsOnDay(state: AppState, date: string): EggDay {
  return { ...(eggDays(state).days.get(date) ?? emptyEggDay()) };
}

export function milkOnDay(state: AppState, date: string): MilkDay {
  return { ...(milkDays(state).days.get(date) ?? emptyMilkDay()) };
}
