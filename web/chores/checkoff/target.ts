// What a chore is for (animal or category, and place) and what it counted this week and month.
import { localToday } from '../../core/dates';
import type { AppState } from '../../core/state/app-state';
import { perState } from '../../core/state/per-state';
import type { Chore } from '../../core/state/types/chores';
import { countsEggs, countsMilk, milkText, NOT_EGG_OR_MILK_KINDS } from '../../core/queries/chore-counts';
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

/** Each chore's eggs and milk (pounds) by day, once per state. */
const countedByChore = perState((state: AppState) => {
  const eggs = new Map<string, CountedDay[]>();
  const milk = new Map<string, CountedDay[]>();
  const add = (map: Map<string, CountedDay[]>, cid: string | null, day: CountedDay) => {
    if (!cid) return;
    const list = map.get(cid);
    if (list) list.push(day);
    else map.set(cid, [day]);
  };
  for (const e of state.eggs) add(eggs, e.cid, { date: e.date, amount: e.count });
  for (const m of state.milk) add(milk, m.cid, { date: m.date, amount: m.lb });
  return { eggs, milk };
}, { unchangedBy: NOT_EGG_OR_MILK_KINDS });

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
