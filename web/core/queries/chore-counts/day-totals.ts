// Eggs and milk of a day, by part of the day; indexed once per state.
import type { AppState } from '../../state/app-state';
import type { DaySlot, EggRecord, MilkRecord } from '../../state/types/production';
import { foldedGrowth, perState, type FoldedFigures } from '../../state/per-state';
import { DAY_ENTRY_TAKING_KINDS } from '../../records/chores/day-entries';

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
 * Every record added into its date's figures. The records come mostly in date order, so a run of one
 * date is added into the day found for its first record.
 */
function addAll<R extends { date: string }, T>(records: readonly R[], add: (day: T, rec: R) => void, empty: () => T): Map<string, T> {
  const days = new Map<string, T>();
  let date: string | null = null;
  let day: T | undefined;
  for (let i = 0; i < records.length; i++) {
    const rec = records[i]!;
    if (rec.date !== date) {
      date = rec.date;
      day = dayOf(days, date, empty);
    }
    add(day!, rec);
  }
  return days;
}

const eggDays = perState(
  (state): DayFigures<EggDay> => ({ days: addAll(state.eggs, addEggTo, emptyEggDay), folded: [state.eggs.length] }),
  foldedGrowth<DayFigures<EggDay>>(NOT_EGG_OR_MILK_KINDS, DAY_ENTRY_TAKING_KINDS, (state) => [state.eggs], (v, _, rec: EggRecord) => addEgg(v.days, rec)),
);

const milkDays = perState(
  (state): DayFigures<MilkDay> => ({ days: addAll(state.milk, addMilkTo, emptyMilkDay), folded: [state.milk.length] }),
  foldedGrowth<DayFigures<MilkDay>>(NOT_EGG_OR_MILK_KINDS, DAY_ENTRY_TAKING_KINDS, (state) => [state.milk], (v, _, rec: MilkRecord) => addMilk(v.days, rec)),
);

export function eggsOnDay(state: AppState, date: string): EggDay {
  return { ...(eggDays(state).days.get(date) ?? emptyEggDay()) };
}

export function milkOnDay(state: AppState, date: string): MilkDay {
  return { ...(milkDays(state).days.get(date) ?? emptyMilkDay()) };
}
