// Eggs and milk of a day, by part of the day; indexed once per state.
import type { AppState } from '../../state/app-state';
import type { DaySlot } from '../../state/types/production';
import { perState } from '../../state/per-state';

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

const eggDays = perState((state) => {
  const days = new Map<string, EggDay>();
  for (const rec of state.eggs) {
    const day = days.get(rec.date) ?? { total: 0, am: 0, pm: 0, other: 0, broken: 0 };
    day.total += num(rec.count);
    day.broken += num(rec.broken);
    day[part(rec.slot)] += num(rec.count);
    days.set(rec.date, day);
  }
  return days;
}, { unchangedBy: NOT_EGG_OR_MILK_KINDS });

const milkDays = perState((state) => {
  const days = new Map<string, MilkDay>();
  for (const rec of state.milk) {
    const day = days.get(rec.date) ?? { lb: 0, am: 0, pm: 0, other: 0 };
    day.lb += num(rec.lb);
    day[part(rec.slot)] += num(rec.lb);
    days.set(rec.date, day);
  }
  return days;
}, { unchangedBy: NOT_EGG_OR_MILK_KINDS });

export function eggsOnDay(state: AppState, date: string): EggDay {
  return { ...(eggDays(state).get(date) ?? { total: 0, am: 0, pm: 0, other: 0, broken: 0 }) };
}

export function milkOnDay(state: AppState, date: string): MilkDay {
  return { ...(milkDays(state).get(date) ?? { lb: 0, am: 0, pm: 0, other: 0 }) };
}
