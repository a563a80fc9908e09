// The Animals page: every record of the farm by species, or one list by growth, with the bar that
// filters it. It only reads the farm state; every control change redraws the page whole. Filters,
// search and order cover every record; each list draws its rows a page at a time.
import { $, $$ } from '../../core/kit/dom';
import { esc } from '../../core/kit/escape';
import type { AppState } from '../../core/state/app-state';
import type { Unit } from '../../core/state/unit-types';
import type { PageShell } from '../../core/shell/page-registry';
import { appRoot } from '../../core/shell/page-shell';
import { adgFigure, showWeight } from '../growth-text';
import { barMarkup } from './bar';
import { correctFilter, listedUnits, type AnimalFilter } from './filter';
import { sortByGrowth, sortByName } from './order';
import { ageColumn, GROWTH_LIST, pagedRows, speciesLists, tilesMarkup, wireListPages, type AnimalRows } from './rows';

export const ANIMALS_ROOT_ID = 'animalsPg';

/** Where the caret stood in the search field, to put it back after a redraw. */
export interface Caret {
  start: number;
  end: number;
}

/** Draws the page again, putting the caret back in the search field when one is given. */
export type RedrawList = (caret?: Caret) => void;

/** The list's rows as drawn: one flat list by growth, or one tile per species. */
function shownLists(state: AppState, filter: AnimalFilter, today: string): AnimalRows[] {
  if (!filter.adg) return speciesLists(sortByName(listedUnits(state, filter)), ageColumn(today));
  const units = listedUnits(state, filter);
  const figures = new Map<string, number | null>();
  for (const u of units) figures.set(u.uid, adgFigure(state, u.uid));
  const text = (unit: Unit): string => {
    const figure = figures.get(unit.uid) ?? null;
    return figure === null ? '' : showWeight(figure, true, state.farm.units);
  };
  return units.length === 0 ? [] : [{ list: GROWTH_LIST, species: null, units: sortByGrowth(units, figures), fourth: text }];
}

function listsMarkup(state: AppState, lists: readonly AnimalRows[], today: string): string {
  if (lists.length === 0) return '';
  if (lists[0]!.species === null) return `<section class="card agrowth">${pagedRows(state, lists[0]!, today)}</section>`;
  return tilesMarkup(state, lists, today);
}

/** The page's markup for the state and filter (the filter already corrected). */
export function animalsMarkup(state: AppState, filter: AnimalFilter, today: string, lists = shownLists(state, filter, today)): string {
  const body = listsMarkup(state, lists, today) || '<p class="empty">No animals here yet. <a href="#/add">Add one</a></p>';
  return `<section id="${esc(ANIMALS_ROOT_ID)}" class="animals"><h1 class="sr">Animals</h1>${barMarkup(state, filter)}${body}</section>`;
}

/** Wires the bar under the page's root: each change sets the filter and redraws. */
export function wireAnimalsList(root: HTMLElement, filter: AnimalFilter, redraw: RedrawList, caret?: Caret): void {
  for (const chip of $$<HTMLButtonElement>('[data-sp]', root)) {
    chip.addEventListener('click', () => {
      const species = chip.dataset.sp ?? 'all';
      filter.species = filter.species === species ? 'all' : species;
      redraw();
    });
  }
  $<HTMLSelectElement>('#aLoc', root)?.addEventListener('change', (e) => {
    filter.loc = (e.currentTarget as HTMLSelectElement).value;
    redraw();
  });
  const search = $<HTMLInputElement>('#q', root);
  const searchNow = (): void => {
    if (!search) return;
    filter.q = search.value;
    redraw({ start: search.selectionStart ?? search.value.length, end: search.selectionEnd ?? search.value.length });
  };
  // A character still being composed (accents, input methods) is searched once it is complete.
  search?.addEventListener('input', (e) => {
    if (!(e as InputEvent).isComposing) searchNow();
  });
  search?.addEventListener('compositionend', searchNow);
  if (search && caret) {
    search.focus();
    search.setSelectionRange(caret.start, caret.end);
  }
  const ticks: Array<[string, (on: boolean) => void]> = [
    ['#aArch', (on) => { filter.archived = on; if (on) filter.harvested = false; }],
    ['#aHarv', (on) => { filter.harvested = on; if (on) filter.archived = false; }],
    ['#aAdg', (on) => { filter.adg = on; }],
  ];
  for (const [selector, set] of ticks) {
    $<HTMLInputElement>(selector, root)?.addEventListener('change', (e) => {
      set((e.currentTarget as HTMLInputElement).checked);
      redraw();
    });
  }
}

/** Corrects the filter, draws the page through the shell and wires it. */
export function animalsPage(
  state: AppState, filter: AnimalFilter, shell: PageShell, today: string, redraw: RedrawList, caret?: Caret,
): void {
  correctFilter(state, filter);
  const lists = shownLists(state, filter, today);
  shell(animalsMarkup(state, filter, today, lists), 'animals');
  const root = $(`#${ANIMALS_ROOT_ID}`, appRoot());
  if (!root) return;
  wireAnimalsList(root, filter, redraw, caret);
  wireListPages(root, state, lists, today);
}
