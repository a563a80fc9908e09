// The money page's filter (year, whose, species, tab, category), kept while the pages run, and
// the rows and lists it picks.
import { speciesTitle } from '../money/money-form-markup';
import type { AppState } from '../../core/state/app-state';
import { projectsOf } from '../../core/queries/projects';
import { periodMoney, type MoneyViewRow } from '../money/period-money';

export const MONEY_TABS = ['summary', 'entries', 'animals', 'products'] as const;
export type MoneyTab = (typeof MONEY_TABS)[number];

export interface MoneyFilter {
  /** A year ("2026"), "all", or "" for the current year. */
  year: string;
  /** "farm", "all", a person's pid, or "prj:<project id>". */
  who: string;
  /** "" every species, "-" the whole farm, else a species id. */
  sp: string;
  tab: MoneyTab;
  /** "<kind>|<category>" on the entries tab, or "". */
  cat: string;
}

/** The page filter, shared by every visit of the page. */
export const moneyPageState: MoneyFilter = { year: '', who: 'farm', sp: '', tab: 'summary', cat: '' };

export const ALL_YEARS = 'all';
export const PROJECT_PREFIX = 'prj:';

export function isMoneyTab(value: unknown): value is MoneyTab {
  return typeof value === 'string' && (MONEY_TABS as readonly string[]).includes(value);
}

/** The chosen year, the current one when none is chosen; "all" for every year. */
export function chosenYear(filter: MoneyFilter, today: string): string {
  return filter.year || today.slice(0, 4);
}

export interface DateRange {
  from: string;
  to: string;
}

export function yearRange(filter: MoneyFilter = moneyPageState, today: string): DateRange {
  const year = chosenYear(filter, today);
  if (year === ALL_YEARS) return { from: '1900-01-01', to: '2999-12-31' };
  return { from: `${year}-01-01`, to: `${year}-12-31` };
}

function whoMatches(who: string, row: MoneyViewRow): boolean {
  if (who === 'all') return true;
  if (who === 'farm' || who === '') return row.pid === null;
  if (who.startsWith(PROJECT_PREFIX)) return row.prj === who.slice(PROJECT_PREFIX.length);
  return row.pid === who;
}

function speciesMatches(sp: string, row: MoneyViewRow): boolean {
  if (sp === '') return true;
  if (sp === '-') return row.species === '';
  return row.species === sp;
}

/** The rows of the chosen year kept by "Whose" (all species), newest first. */
export function whoseMoney(state: AppState, filter: MoneyFilter, today: string): MoneyViewRow[] {
  const { from, to } = yearRange(filter, today);
  return periodMoney(state, from, to).filter((r) => whoMatches(filter.who, r));
}

/** Rows kept by the filter's "Species". */
export function ofSpecies(rows: readonly MoneyViewRow[], sp: string): MoneyViewRow[] {
  return rows.filter((r) => speciesMatches(sp, r));
}

/** The rows of the chosen year kept by "Whose" and "Species", newest first. */
export function filteredMoney(state: AppState, filter: MoneyFilter, today: string): MoneyViewRow[] {
  return ofSpecies(whoseMoney(state, filter, today), filter.sp);
}

/** The years of the Year list: this year, each year with an entry or a priced feed purchase, latest first. */
export function moneyYears(state: AppState, today: string, pricedFeedOnly = true): string[] {
  const years = new Set<string>([today.slice(0, 4)]);
  for (const row of state.money.values()) if (/^\d{4}-/.test(row.date)) years.add(row.date.slice(0, 4));
  for (const buy of state.feedBuys) {
    if ((!pricedFeedOnly || buy.price > 0) && /^\d{4}-/.test(buy.date)) years.add(buy.date.slice(0, 4));
  }
  return [...years].sort((a, b) => (a < b ? 1 : a > b ? -1 : 0));
}

export interface Choice {
  value: string;
  label: string;
}

/** "The farm"; each active youth's projects (all of them, finished ones too); then "Everyone". */
export function whoChoices(state: AppState): Choice[] {
  const out: Choice[] = [{ value: 'farm', label: 'The farm' }];
  for (const person of state.people.values()) {
    if (person.role !== 'youth' || !person.active) continue;
    out.push({ value: person.pid, label: `${person.name} - All projects` });
    for (const p of projectsOf(state, person.pid, true)) out.push({ value: `${PROJECT_PREFIX}${p.prj}`, label: `${person.name} - ${p.name}` });
  }
  out.push({ value: 'all', label: 'Everyone' });
  return out;
}

/** A species by its pack label, else the id in sentence case; "Farm-wide" for none. */
export function moneySpeciesLabel(species: string): string {
  return species === '' ? 'Farm-wide' : speciesTitle(species);
}

/** "All", then each species found in the rows (the whole farm as "Farm-wide", value "-"). */
export function speciesChoices(rows: readonly MoneyViewRow[]): Choice[] {
  const seen = new Set<string>();
  for (const r of rows) seen.add(r.species);
  const list = [...seen].sort();
  return [{ value: '', label: 'All' }, ...list.map((sp) => ({ value: sp === '' ? '-' : sp, label: moneySpeciesLabel(sp) }))];
}

/** The person (and project) a new entry takes from the filter. */
export function newEntryOwner(state: AppState, filter: MoneyFilter): { pid?: string; prj?: string } {
  const who = filter.who;
  if (who.startsWith(PROJECT_PREFIX)) {
    const project = state.projects.get(who.slice(PROJECT_PREFIX.length));
    return project ? { pid: project.pid, prj: project.prj } : {};
  }
  if (who !== 'farm' && who !== 'all' && who !== '' && state.people.has(who)) return { pid: who };
  return {};
}
