// Eggs and milk of a day, by part of the day; indexed once per state.
import type { AppState } from '../../state/app-state';
import type { DaySlot, EggRecord, MilkRecord } from '../../state/types/production';
import { foldedGrowth, perState, type FoldedFigures } from '../../state/per-state';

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

function addEgg(days: Map<string, EggDay>, rec: EggRecord): void {
  let day = days.get(rec.date);
  if (!day) days.set(rec.date, (day = { total: 0, am: 0, pm: 0, other: 0, broken: 0 }));
  day.total += num(rec.count);
  day.broken += num(rec.broken);
  day[part(rec.slot)] += num(rec.count);
}

function addMilk(days: Map<string, MilkDay>, rec: MilkRecord): void {
  let day = days.get(rec.date);
  if (!day) days.set(rec.date, (day = { lb: 0, am: 0, pm: 0, other: 0 }));
  day.lb += num(rec.lb);
  day[part(rec.slot)] += num(rec.lb);
}

/** The egg and milk records saved only ever join the end of their lists. */
export const EGG_AND_MILK_KINDS: readonly string[] = ['eggs', 'milk'];

interface DayFigures<T> extends FoldedFigures {
  days: Map<string, T>;
}

const eggDays = perState(
  (state): DayFigures<EggDay> => {
    const days = new Map<string, EggDay>();
    for (const rec of state.eggs) addEgg(days, rec);
    return { days, folded: [state.eggs.length] };
  },
  foldedGrowth<DayFigures<EggDay>>(NOT_EGG_OR_MILK_KINDS, EGG_AND_MILK_KINDS, (state) => [state.eggs], (v, _, rec: EggRecord) => addEgg(v.days, rec)),
);

const milkDays = perState(
  (state): DayFigures<MilkDay> => {
    const days = new Map<string, MilkDay>();
    for (const rec of state.milk) addMilk(days, rec);
    return { days, folded: [state.milk.length] };
  },
  foldedGrowth<DayFigures<MilkDay>>(NOT_EGG_OR_MILK_KINDS, EGG_AND_MILK_KINDS, (state) => [state.milk], (v, _, rec: MilkRecord) => addMilk(v.days, rec)),
);

export function eggsOnDay(state: AppState, date: string): EggDay {
  return { ...(eggDays(state).days.get(date) ?? { total: 0, am: 0, pm: 0, other: 0, broken: 0 }) };
}

export function milkOnDay(state: AppState, date: string): MilkDay {
  return { ...(milkDays(state).days.get(date) ?? { lb: 0, am: 0, pm: 0, other: 0 }) };
}
