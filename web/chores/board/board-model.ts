// What the board shows: the filtered chores, their frequency words, and one card per person.
import { shortDate } from '../../core/dates';
import type { AppState } from '../../core/state/app-state';
import type { Chore, ChoreDone } from '../../core/state/types/chores';
import type { Person } from '../../core/state/types/people';
import { hasChoreWindow, isChoreDue, farmHemisphere } from '../../core/queries/chore-schedule';
import { everyDays } from '../../core/queries/chore-schedule/fields';
import { windowText } from '../../core/queries/chore-schedule/schedule-text';
import { groupName } from '../library/library-model';
import type { BoardFilter } from './board-filter';

export const FREQ_FILTERS: readonly [string, string][] = [
  ['*', 'All'], ['daily', 'Daily'], ['days', 'Every few days'], ['weekly', 'Weekly'], ['monthly', 'Monthly'],
  ['seasonal', 'Seasonal / Dates'], ['one', 'One time'], ['occ', 'Occasional'],
];

const KIND_ORDER = ['daily', 'days', 'weekly', 'monthly', 'once'];
const KIND_HEADINGS: Readonly<Record<string, string>> = {
  daily: 'Daily', days: 'Every few days', weekly: 'Weekly', monthly: 'Monthly', one: 'One time', occ: 'Occasional', once: 'Seasonal / once',
};

export function frequencyText(chore: Chore, today: string): string {
  const windowed = hasChoreWindow(chore);
  let text: string;
  switch (chore.every) {
    case 'once': text = windowed ? 'Once' : 'Once a year'; break;
    case 'one': text = `One time (${typeof chore.start === 'string' ? shortDate(chore.start, today) : ''})`; break;
    case 'occ': text = 'Occasional'; break;
    case 'days': text = `Every ${everyDays(chore)} days`; break;
    default: text = chore.every.charAt(0).toUpperCase() + chore.every.slice(1);
  }
  return windowed ? `${text} (${windowText(chore)})` : text;
}

function passesWho(chore: Chore, who: string): boolean {
  if (who === '*') return true;
  if (who === '-') return chore.assign.length === 0;
  return chore.assign.includes(who);
}

function passesEvery(chore: Chore, every: string): boolean {
  if (every === '*') return true;
  if (every === 'seasonal') return chore.every === 'once' || hasChoreWindow(chore);
  return chore.every === every && !hasChoreWindow(chore);
}

/** Live chores passing the filter, by group name and title. */
export function shownChores(state: AppState, filter: BoardFilter): Chore[] {
  return [...state.chores.values()]
    .filter((c) => !c.gone && passesWho(c, filter.who) && (filter.cat === '*' || (c.cat || '') === filter.cat) && passesEvery(c, filter.every))
    .sort((a, b) => groupName(a.cat).localeCompare(groupName(b.cat)) || a.title.localeCompare(b.title));
}

export interface BoardRow {
  chore: Chore;
  heading: string;
  /** "done" checked off today, "due" due today, "" not today. */
  mark: 'done' | 'due' | '';
  done: ChoreDone | null;
  others: string[];
}

export interface BoardCard {
  /** Null for the "Anyone" card. */
  person: Person | null;
  rows: BoardRow[];
  due: number;
  doneToday: number;
}

function kindRank(chore: Chore): number {
  const i = KIND_ORDER.indexOf(chore.every);
  return i < 0 ? KIND_ORDER.length : i;
}

function rowsOf(state: AppState, chores: readonly Chore[], person: Person | null, today: string): BoardRow[] {
  const hemisphere = farmHemisphere(state);
  return [...chores]
    .sort((a, b) => Number(a.active === false) - Number(b.active === false) || kindRank(a) - kindRank(b) || a.title.localeCompare(b.title))
    .map((chore) => {
      const done = state.choreDone.get(`${chore.cid}|${today}`) ?? null;
      const mark = done ? 'done' : isChoreDue(chore, today, hemisphere) ? 'due' : '';
      const others = chore.assign.filter((pid) => pid !== person?.pid).map((pid) => state.people.get(pid)?.name ?? '?');
      return { chore, heading: chore.active === false ? 'Paused' : KIND_HEADINGS[chore.every] ?? '', mark, done, others };
    });
}

function cardOf(state: AppState, person: Person | null, chores: readonly Chore[], today: string): BoardCard {
  const rows = rowsOf(state, chores, person, today);
  const due = rows.filter((r) => r.mark !== '').length;
  return { person, rows, due, doneToday: rows.filter((r) => r.mark === 'done').length };
}

/** The by-person cards: each active person shown, then "Anyone" for unassigned chores. */
export function boardCards(state: AppState, filter: BoardFilter, today: string): BoardCard[] {
  const chores = shownChores(state, filter);
  const people = [...state.people.values()].filter((p) => p.active);
  const cards: BoardCard[] = [];
  for (const person of people) {
    const own = chores.filter((c) => c.assign.includes(person.pid));
    if (filter.who === person.pid || (filter.who === '*' && own.length > 0)) cards.push(cardOf(state, person, own, today));
  }
  const unassigned = chores.filter((c) => c.assign.length === 0);
  if ((filter.who === '*' || filter.who === '-') && (unassigned.length > 0 || people.length === 0)) {
    cards.push(cardOf(state, null, unassigned, today));
  }
  return cards;
}
