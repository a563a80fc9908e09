// What a chore is for (animal or category, and place) and what it counted this week and month.
import { localToday } from '../../core/dates';
import type { AppState } from '../../core/state/app-state';
import { foldedGrowth, perState, type FoldedFigures } from '../../core/state/per-state';
import { DAY_ENTRY_TAKING_KINDS, takenDayParts } from '../../core/records/chores/day-entries';
import type { LogEvent } from '../../core/log/event';
import type { Chore } from '../../core/state/types/chores';
import { countsEggs, countsMilk, milkText, NOT_EGG_OR_MILK_KINDS } from '../../core/queries/chore-counts';
import type { EggRecord, MilkRecord } from '../../core/state/types/production';
import { CATEGORY_ICONS, speciesIcon } from '../../shared/icons';

const capitalised = (s: string): string => (s ? s[0]!.toUpperCase() + s.slice(1) : s);

/** A template category's name from its id: "pet_dog" reads "Dog", "pet_rabbit" keeps "Pet rabbit". */
export function categoryName(cat: string): string {
  const name = capitalised(cat.replace(/_/g, ' '));
  return /^Pet /.test(name) && !/rabbit|goat/i.test(name) ? capitalised(name.slice(4)) : name;
}

export function choreTarget(state: AppState, chore: Chore): string {
  const parts: string[] = [];
  const unit = typeof chore.uid === 'string' && chore.uid ? state.units.get(chore.uid) : undefined;
  const cat = typeof chore.cat === 'string' ? chore.cat : '';
  if (unit) parts.push(`${speciesIcon(unit.species)} ${unit.name || unit.tag || capitalised(unit.species)}`);
  else if (cat && Object.hasOwn(CATEGORY_ICONS, cat)) parts.push(`${CATEGORY_ICONS[cat]} ${categoryName(cat)}`);
  if (typeof chore.loc === 'string' && chore.loc) parts.push(`📍 ${chore.loc}`);
  return parts.join(' · ');
}

interface CountedDay {
  date: string;
  amount: number;
}

/** A chore's week and month sums as of a date, and where that week and month start. */
interface Sums {
  week: string;
  month: string;
  w: number;
  m: number;
}

interface CountedByChore extends FoldedFigures {
  eggs: Map<string, CountedDay[]>;
  milk: Map<string, CountedDay[]>;
  /** The sums asked for, by list (0 eggs, 1 milk) and chore, then by date: an entry folded in later adds to them. */
  sums: Map<string, Map<string, Sums>>;
}

function addCounted(map: Map<string, CountedDay[]>, cid: string | null, day: CountedDay): void {
  if (!cid) return;
  const list = map.get(cid);
  if (list) list.push(day);
  else map.set(cid, [day]);
}

/** Adds a day's amount to sums as of `today`, as the sums over the list in its order do. */
function addToSums(sums: Sums, day: CountedDay, today: string): void {
  if (day.date > today) return;
  if (day.date >= sums.week) sums.w += day.amount;
  if (day.date >= sums.month) sums.m += day.amount;
}

/** An entry of the eggs (list 0) or the milk (list 1) as its chore counts it. */
const countedDay = (list: number, rec: EggRecord | MilkRecord): CountedDay =>
  ({ date: rec.date, amount: list === 0 ? (rec as EggRecord).count : (rec as MilkRecord).lb });

/** Adds one entry of the eggs (list 0) or the milk (list 1), and its amount to the sums kept for its chore. */
function foldCounted(value: CountedByChore, list: number, rec: EggRecord | MilkRecord): void {
  const day = countedDay(list, rec);
  addCounted(list === 0 ? value.eggs : value.milk, rec.cid, day);
  const kept = rec.cid ? value.sums.get(`${list}|${rec.cid}`) : undefined;
  if (kept) for (const [today, sums] of kept) addToSums(sums, day, today);
}

/**
 * The days of the chores whose entries the take-backs took, listed again over the state's lists in
 * their order (a chore left with none has no list), and their sums worked out again when asked.
 */
function retakeCounted(value: CountedByChore, state: AppState, taking: readonly LogEvent[]): void {
  const cids = new Set(takenDayParts(taking).flatMap((day) => day.parts.map((part) => part.cid)));
  const lists: Array<[Map<string, CountedDay[]>, readonly (EggRecord | MilkRecord)[]]> = [[value.eggs, state.eggs], [value.milk, state.milk]];
  lists.forEach(([map, records], list) => {
    for (const cid of cids) {
      map.delete(cid);
      value.sums.delete(`${list}|${cid}`);
    }
    for (const rec of records) {
      if (rec.cid && cids.has(rec.cid)) addCounted(map, rec.cid, countedDay(list, rec));
    }
  });
}

/** Each chore's eggs and milk (pounds) by day, once per state; a saved count joins it in place. */
const countedByChore = perState(
  (state: AppState): CountedByChore => {
    const value: CountedByChore = { eggs: new Map(), milk: new Map(), sums: new Map(), folded: [state.eggs.length, state.milk.length] };
    for (const e of state.eggs) foldCounted(value, 0, e);
    for (const m of state.milk) foldCounted(value, 1, m);
    return value;
  },
  foldedGrowth<CountedByChore>(NOT_EGG_OR_MILK_KINDS, DAY_ENTRY_TAKING_KINDS, (state) => [state.eggs, state.milk], foldCounted, retakeCounted),
);

function weekStartOf(date: string): string {
  const d = new Date(`${date}T00:00:00Z`);
  d.setUTCDate(d.getUTCDate() - ((d.getUTCDay() + 6) % 7));
  return d.toISOString().slice(0, 10);
}

/** The chore's week and month sums as of `today`: worked out over its days once, then kept and added to. */
function sumsOf(counted: CountedByChore, list: number, cid: string, days: readonly CountedDay[], today: string): [number, number] {
  const key = `${list}|${cid}`;
  let byDate = counted.sums.get(key);
  if (!byDate) counted.sums.set(key, (byDate = new Map()));
  let sums = byDate.get(today);
  if (!sums) {
    sums = { week: weekStartOf(today), month: `${today.slice(0, 7)}-01`, w: 0, m: 0 };
    for (const d of days) addToSums(sums, d, today);
    byDate.set(today, sums);
  }
  return [sums.w, sums.m];
}

/** "🥚 This week <n> · This month <n>" (or the milk), as text; '' for a chore that counts nothing. */
export function choreCountsText(state: AppState, chore: Chore, today = localToday()): string {
  const counted = countedByChore(state);
  if (countsEggs(chore)) {
    const days = counted.eggs.get(chore.cid);
    if (!days) return '';
    const [w, m] = sumsOf(counted, 0, chore.cid, days, today);
    return `🥚 This week ${w} · This month ${m}`;
  }
  if (countsMilk(chore)) {
    const days = counted.milk.get(chore.cid);
    if (!days) return '';
    const [w, m] = sumsOf(counted, 1, chore.cid, days, today);
    return `🥛 This week ${milkText(state, w)} · This month ${milkText(state, m)}`;
  }
  return '';
}
