// Draws the current route: kids mode, the shell's own pages, the route table, placeholders.
import { closeModal } from '../kit/modal';
import { troubleLog } from '../kit/trouble-log';
import { errorText } from '../error-text';
import { devicePrefs } from '../store/device-prefs';
import { recordsLoaded } from '../store/records';
import type { Unit } from '../state/unit-types';
import { helpPage, pageFailed, placeholderPage, rulesRoute } from './extra-pages';
import { currentRoute, navigate } from './location';
import { pageDrawer } from './page-registry';
import { pageShell } from './page-shell';
import { routeFor, ROUTES, type RouteCall } from './routes';
import { service } from './service-registry';
import { kidsSyncCard } from './sync-line';

export const PROCESSING_FORM_DELAY_MS = 350;

let halted = false;

/** After a failed start the failure page stays: nothing draws over it. */
export function haltRendering(): void {
  halted = true;
}

function onProcessing(unit: Unit, prefill: unknown): void {
  navigate('animal', unit.uid);
  setTimeout(() => {
    const form = unit.batch ? service('batchProcessingForm') : service('processingForm');
    form?.(unit, prefill);
  }, PROCESSING_FORM_DELAY_MS);
}

function onPair(unit: Unit, prefill: unknown): unknown {
  return service('recordBreedingForm')?.(unit, prefill);
}

function exitKidsHome(): void {
  navigate('today');
  render();
}

function renderKids(page: string, arg: string | undefined): void {
  if (page === 'pictures') {
    const pictures = ROUTES.pictures;
    const failed = (err: unknown): void => pageFailed('Pictures', 'pictures', err);
    if (!pictures?.draw({ shell: pageShell, arg, onPair, onProcessing }, failed)) placeholderPage('Pictures', 'pictures');
    return;
  }
  const kidsHome = pageDrawer('kidsHome');
  const failed = (err: unknown): void => pageFailed('Kids home', 'youth', err);
  if (kidsHome) {
    try {
      const drawn = kidsHome(pageShell, exitKidsHome);
      if (drawn instanceof Promise) drawn.catch(failed);
    } catch (err) {
      failed(err);
    }
  } else placeholderPage('Kids home', 'youth', 'youth');
  kidsSyncCard();
}

/** Draws the page of the current fragment. */
export function render(): void {
  // While the records load, the loading notice stays: a window resized or a route followed then
  // would draw an empty farm that a parent could start adding to.
  if (halted || !recordsLoaded()) return;
  const { page, arg } = currentRoute();
  closeModal();
  try {
    service('refreshPlaceList')?.();
  } catch (err) {
    troubleLog(`the place list couldn't be refreshed: ${errorText(err)}`);
  }
  if (devicePrefs().youth) {
    renderKids(page, arg);
    return;
  }
  if (page === 'help') {
    helpPage(arg);
    return;
  }
  if (page === 'rules') {
    try {
      rulesRoute(arg);
    } catch (err) {
      pageFailed('Rules & sources', 'settings', err);
    }
    return;
  }
  const route = routeFor(page, arg);
  const call: RouteCall = { shell: pageShell, arg: route.argument === 'none' ? undefined : arg, onPair, onProcessing };
  if (!route.draw(call, (err) => pageFailed(route.label, route.key, err))) placeholderPage(route.label, route.key);
}

/** The current fragment draws the Today page (an unknown page or a missing argument included). */
export function showingToday(): boolean {
  const { page, arg } = currentRoute();
  return !devicePrefs().youth && page !== 'help' && page !== 'rules' && routeFor(page, arg).page === 'todayPage';
}

