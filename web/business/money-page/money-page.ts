// The Money page: the bar of filters and buttons, the totals, the quick items, the tabs and their
// content; on a device not in parent mode only the request card.
import { isParentMode } from '../../core/authority/parent-mode';
import { clockNow } from '../../core/clock';
import { localToday } from '../../core/dates';
import { $$ } from '../../core/kit/dom';
import { TAX_DISCLAIMER } from '../../core/kit/disclaimers';
import { esc } from '../../core/kit/escape';
import { exportWindow } from '../../core/kit/export-window';
import type { AppState } from '../../core/state/app-state';
import type { PageShell } from '../../core/shell/page-registry';
import { appRoot } from '../../core/shell/page-shell';
import { navigate } from '../../core/shell/location';
import { moneyForm, type MoneyFormOptions } from '../money/money-form';
import { appState, deviceId } from '../../core/store/records';
import { savePicture } from '../../core/store/pictures';
import { loadPhotos } from '../../animals';
import { cameraScreen } from '../../documents';
import type { MoneyKind } from '../../core/state/types/money';
import { itemById } from '../money/catalogue';
import { dollars } from '../../shared/money/cents';
import { moneySummary, type MoneySummary } from '../money/money-summary';
import type { MoneyViewRow } from '../money/period-money';
import { productReport } from '../money/product-report';
import { animalRows, shownAnimalRows } from './animal-rows';
import { animalCostsTab } from './animals-tab';
import { moneyEntries } from './entries-tab';
import { helperMoneyMarkup, myMoneyRequests } from './helper-view';
import { itemsDialog } from './items-dialog';
import { MONEY_EXPORT_NOTE, MONEY_EXPORT_TITLE, moneyExportFiles, moneyExportFolder } from './money-export';
import {
  ALL_YEARS, chosenYear, filteredMoney, isMoneyTab, moneyPageState, moneySpeciesLabel, moneyYears, newEntryOwner, ofSpecies, PROJECT_PREFIX, speciesChoices, whoChoices, whoseMoney,
  yearRange,
  type Choice, type MoneyFilter, type MoneyTab,
} from './page-filter';
import { productsTab } from './products-tab';
import { quickItems } from './quick-items';
import { moneyByCategory } from './summary-tab';
import { settle } from '../../core/kit/save';

export const MONEY_ROOT_ID = 'moneyPg';

const TAB_LABELS: Readonly<Record<MoneyTab, string>> = { summary: 'Summary', entries: 'Entries', animals: 'Animals + groups', products: 'Products' };

function select(name: string, label: string, choices: readonly Choice[], value: string): string {
  const options = choices.map((c) => `<option value="${esc(c.value)}"${c.value === value ? ' selected' : ''}>${esc(c.label)}</option>`).join('');
  return `<label>${esc(label)} <select data-mf="${esc(name)}">${options}</select></label>`;
}

function totals(income: number, expense: number, net: number): string {
  const fig = (label: string, value: number, cls = ''): string => `<div class="ffig card ${cls}"><small>${esc(label)}</small><b>${esc(dollars(value))}</b></div>`;
  return `<div class="ffigs mtotals">${fig('Income', income)}${fig('Expenses', expense)}${net < 0 ? fig('Loss', net, 'bad') : fig('Profit', net, 'good')}</div>`;
}

function tabContent(state: AppState, filter: MoneyFilter, rows: readonly MoneyViewRow[], sum: MoneySummary, today: string): { chips: string; body: string } {
  let body: string;
  switch (filter.tab) {
    case 'entries': body = moneyEntries(state, rows, filter.cat, today); break;
    case 'animals': body = animalCostsTab(state, shownAnimalRows(animalRows(state, filter, today))); break;
    case 'products': {
      const { from, to } = yearRange(filter, today);
      body = productsTab(productReport(state, rows, from, to));
      break;
    }
    default: body = moneyByCategory(sum, rows.length, chosenYear(filter, today)); break;
  }
  const chips = (Object.keys(TAB_LABELS) as MoneyTab[]).map((tab) => {
    const label = tab === 'entries' ? `${TAB_LABELS[tab]} (${rows.length})` : TAB_LABELS[tab];
    return `<button type="button" class="chip${tab === filter.tab ? ' on' : ''}" data-mtab="${tab}">${esc(label)}</button>`;
  }).join('');
  return { chips, body };
}

/** A chosen person or project no longer offered (a youth made inactive meanwhile) keeps its words. */
function whoLabel(state: AppState, who: string): string {
  const project = who.startsWith(PROJECT_PREFIX) ? state.projects.get(who.slice(PROJECT_PREFIX.length)) : undefined;
  const person = state.people.get(project ? project.pid : who);
  if (project) return `${person?.name ?? '?'} - ${project.name}`;
  return person ? `${person.name} - All projects` : who;
}

/** The parent's page for the filter. */
export function moneyPageMarkup(state: AppState, filter: MoneyFilter, today: string): string {
  const year = chosenYear(filter, today);
  const years = moneyYears(state, today);
  if (year !== ALL_YEARS && !years.includes(year)) years.push(year);
  const yearChoices = [...years.map((y) => ({ value: y, label: y })), { value: ALL_YEARS, label: 'All years' }];
  const people = whoChoices(state);
  if (!people.some((c) => c.value === filter.who)) people.push({ value: filter.who, label: whoLabel(state, filter.who) });
  const whose = whoseMoney(state, filter, today);
  const species = speciesChoices(whose);
  if (!species.some((c) => c.value === filter.sp)) species.push({ value: filter.sp, label: moneySpeciesLabel(filter.sp === '-' ? '' : filter.sp) });
  const rows = ofSpecies(whose, filter.sp);
  const sum = moneySummary(rows);
  const tab = tabContent(state, filter, rows, sum, today);
  return `<section id="${MONEY_ROOT_ID}" class="money"><h1>Money</h1>` +
    `<div class="bar noprint">${select('year', 'Year', yearChoices, year)}${select('who', 'Whose', people, filter.who)}` +
    `${select('sp', 'Species', species, filter.sp)}` +
    '<button type="button" class="btn" data-mact="in">+ Money in</button><button type="button" class="btn" data-mact="out">+ Money out</button>' +
    '<button type="button" class="btn ghost" data-mact="receipt">📷 Receipt</button><button type="button" class="btn ghost" data-mact="items">⚙ Items</button>' +
    '<button type="button" class="btn ghost" data-mact="export">Export</button><a class="btn ghost" href="#/yearend">📄 Year-end records</a></div>' +
    totals(sum.income, sum.expense, sum.net) + quickItems(state) + `<div class="kindchips mtabs">${tab.chips}</div>${tab.body}` +
    `<p class="muted">${esc(TAX_DISCLAIMER)}</p></section>`;
}

function openMoneyForm(options: MoneyFormOptions): void {
  moneyForm(options);
}

async function receipt(state: AppState): Promise<void> {
  const options = { kind: 'expense' as MoneyKind, ...newEntryOwner(state, moneyPageState) };
  const shot = await cameraScreen('Receipt', null, { t: 'money', o: options });
  const photo = shot ? await savePicture(shot) : undefined;
  openMoneyForm({ ...options, ...(photo ? { photo } : {}) });
}

function exportMoney(state: AppState, today: string): void {
  const rows = filteredMoney(state, moneyPageState, today);
  const animals = animalRows(state, moneyPageState, today, false);
  settle(exportWindow(MONEY_EXPORT_TITLE, moneyExportFolder(state, moneyPageState, today), moneyExportFiles(state, rows, animals), {
    photos: false, note: MONEY_EXPORT_NOTE,
  }));
}

function onAction(action: string, current: () => AppState, today: string): void {
  const state = current();
  const owner = newEntryOwner(state, moneyPageState);
  switch (action) {
    case 'in': openMoneyForm({ kind: 'income', category: 'other', ...owner }); break;
    case 'out': openMoneyForm({ kind: 'expense', ...owner }); break;
    case 'receipt': settle(receipt(state)); break;
    case 'items': itemsDialog(current, 'income'); break;
    case 'export': exportMoney(state, today); break;
    case 'request': openMoneyForm({ kind: 'expense', request: true }); break;
    default: break;
  }
}

/** Wires the page under its root; the state is read afresh through `current` at each press. */
export function wireMoneyPage(root: HTMLElement, current: () => AppState, redraw: () => void, today: string): void {
  loadPhotos(root);
  for (const el of $$<HTMLSelectElement>('select[data-mf]', root)) {
    el.addEventListener('change', () => {
      const field = el.dataset.mf as 'year' | 'who' | 'sp';
      moneyPageState[field] = el.value;
      redraw();
    });
  }
  for (const el of $$<HTMLElement>('[data-mact]', root)) el.addEventListener('click', () => onAction(el.dataset.mact ?? '', current, today));
  for (const el of $$<HTMLElement>('[data-mtab]', root)) {
    el.addEventListener('click', () => {
      const tab = el.dataset.mtab;
      if (!isMoneyTab(tab)) return;
      moneyPageState.tab = tab;
      navigate('money', tab);
    });
  }
  const press = (el: HTMLElement, run: () => void): void => {
    el.addEventListener('click', (e) => {
      // The ✎ of a row opens the entry itself; its receipt picture opens the picture.
      const target = e.target as HTMLElement;
      if ((target.closest('[data-medit]') && !el.matches('[data-medit]')) || target.closest('[data-photo]')) return;
      run();
    });
    el.addEventListener('keydown', (e) => {
      if (e.key === 'Enter' && e.target === el) run();
    });
  };
  for (const el of $$<HTMLElement>('[data-mcat]', root)) {
    press(el, () => {
      moneyPageState.cat = el.dataset.mcat ?? '';
      moneyPageState.tab = 'entries';
      navigate('money', 'entries');
    });
  }
  for (const el of $$<HTMLElement>('[data-mall]', root)) {
    el.addEventListener('click', () => {
      moneyPageState.cat = '';
      redraw();
    });
  }
  for (const el of $$<HTMLElement>('[data-mopen], [data-medit]', root)) {
    press(el, () => openMoneyForm({ mid: el.dataset.mopen ?? el.dataset.medit }));
  }
  for (const el of $$<HTMLElement>('[data-mfeed]', root)) press(el, () => navigate('feed'));
  for (const el of $$<HTMLElement>('[data-muid]', root)) press(el, () => navigate('animal', el.dataset.muid));
  for (const el of $$<HTMLElement>('[data-mquick]', root)) {
    el.addEventListener('click', () => {
      const state = current();
      const item = itemById(state, el.dataset.mquick ?? '');
      if (item) openMoneyForm({ item: item.id, kind: item.kind, category: item.cat, ...newEntryOwner(state, moneyPageState) });
    });
  }
}

/** Draws the page; a tab argument becomes the current tab. */
export function moneyPage(shell: PageShell, arg?: string): void {
  if (isMoneyTab(arg)) moneyPageState.tab = arg;
  const today = localToday();
  const draw = (): void => {
    const state = appState;
    if (!isParentMode(state)) shell(helperMoneyMarkup(myMoneyRequests(state, deviceId(), clockNow())), 'money');
    else shell(moneyPageMarkup(state, moneyPageState, today), 'money');
    const root = appRoot().querySelector<HTMLElement>(`#${MONEY_ROOT_ID}`);
    if (root) wireMoneyPage(root, () => appState, draw, today);
  };
  draw();
}
