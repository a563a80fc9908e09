// What a chore is for (animal or category, and place) and what it counted this week and month.
import { localToday } from '../../core/dates';
import type { AppState } from '../../core/state/app-state';
import { foldedGrowth, perState, type FoldedFigures } from '../../core/state/per-state';
import type { Chore } from '../../core/state/types/chores';
import { countsEggs, countsMilk, EGG_AND_MILK_KINDS, milkText, NOT_EGG_OR_MILK_KINDS } from '../../core/queries/chore-counts';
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

interface CountedByChore extends FoldedFigures {
  eggs: Map<string, CountedDay[]>;
  milk: Map<string, CountedDay[]>;
}

function addCounted(map: Map<string, CountedDay[]>, cid: string | null, day: CountedDay): void {
  if (!cid) return;
  const list = map.get(cid);
  if (list) list.push(day);
  else map.set(cid, [day]);
}

/** Adds one entry of the eggs (list 0) or the milk (list 1). */
function foldCounted(value: CountedByChore, list: number, rec: EggRecord | MilkRecord): void {
  if (list === 0) addCounted(value.eggs, rec.cid, { date: rec.date, amount: (rec as EggRecord).count });
  else addCounted(value.milk, rec.cid, { date: rec.date, amount: (rec as MilkRecord).lb });
}

/** Each chore's eggs and milk (pounds) by day, once per state; a saved count joins it in place. */
const countedByChore = perState(
  (state: AppState): CountedByChore => {
    const value: CountedByChore = { eggs: new Map(), milk: new Map(), folded: [state.eggs.length, state.milk.length] };
    for (const e of state.eggs) foldCounted(value, 0, e);
    for (const m of state.milk) foldCounted(value, 1, m);
    return value;
  },
  foldedGrowth<CountedByChore>(NOT_EGG_OR_MILK_KINDS, EGG_AND_MILK_KINDS, (state) => [state.eggs, state.milk], foldCounted),
);

function weekStartOf(date: string): string {
  const d = new Date(`${date}T00:00:00Z`);
  d.setUTCDate(d.getUTCDate() - ((d.getUTCDay() + 6) % 7));
  return d.toISOString().slice(0, 10);
}

function sums(days: readonly CountedDay[], today: string): [number, number] {
  const week = weekStartOf(today);
  const month = `${today.slice(0, 7)}-01`;
  let w = 0;
  let m = 0;
  for (const d of days) {
    if (d.date > today) continue;
    if (d.date >= week) w += d.amount;
    if (d.date >= month) m += d.amount;
  }
  return [w, m];
}

/** "🥚 This week <n> · This month <n>" (or the milk), as text; '' for a chore that counts nothing. */
export function choreCountsText(state: AppState, chore: Chore, today = localToday()): string {
  const counted = countedByChore(state);
  if (countsEggs(chore)) {
    const days = counted.eggs.get(chore.cid);
    if (!days) return '';
    const [w, m] = sums(days, today);
    return `🥚 This week ${w} · This month ${m}`;
  }
  if (countsMilk(chore)) {
    const days = counted.milk.get(chore.cid);
    if (!days) return '';
    const [w, m] = sums(days, today);
    return `🥛 This week ${milkText(state, w)} · This month ${milkText(state, m)}`;
  }
  return '';
}
