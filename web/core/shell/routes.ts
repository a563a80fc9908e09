// The route table: the page of each address fragment "#/<page>/<argument>".
import { pageDrawer, type PageDrawers, type PageName, type PageShell, type UnitFormCallback } from './page-registry';

export type ArgumentRule = 'none' | 'optional' | 'required';

/** What a route's page is given. */
export interface RouteCall {
  shell: PageShell;
  /** The argument, or undefined when the fragment has none. */
  arg: string | undefined;
  onProcessing: UnitFormCallback;
  onPair: UnitFormCallback;
}

export interface Route {
  page: PageName;
  argument: ArgumentRule;
  /** Page key of the frame, for the placeholder drawn while the page is not built. */
  key: string;
  label: string;
  /** Draws the registered page; false when nobody registered it. A drawing that fails, at once or later, goes to `failed`. */
  draw: (call: RouteCall, failed?: (err: unknown) => void) => boolean;
}

function route<N extends PageName>(
  page: N,
  argument: ArgumentRule,
  key: string,
  label: string,
  invoke: (draw: PageDrawers[N], c: RouteCall) => unknown,
): Route {
  return {
    page,
    argument,
    key,
    label,
    draw: (c, failed = (err) => {
      throw err;
    }) => {
      const fn = pageDrawer(page);
      if (!fn) return false;
      let drawn: unknown;
      try {
        drawn = invoke(fn, c);
      } catch (err) {
        failed(err);
        return true;
      }
      if (drawn instanceof Promise) drawn.catch(failed);
      return true;
    },
  };
}

const TODAY = route('todayPage', 'none', 'today', 'Today', (f) => f());

/** Fragment page -> route; #/help and #/rules are drawn by the shell itself. */
export const ROUTES: Readonly<Record<string, Route>> = {
  today: TODAY,
  chores: route('choresPage', 'none', 'chores', 'Chores', (f, c) => f(c.shell)),
  board: route('boardPage', 'none', 'board', 'Chore board', (f, c) => f(c.shell)),
  reportcard: route('reportCardPage', 'optional', 'chores', 'Report card', (f, c) => f(c.arg)),
  pictures: route('picturesPage', 'optional', 'pictures', 'Pictures', (f, c) => f(c.shell, c.arg)),
  print: route('printPage', 'none', 'print', 'Print', (f, c) => f(c.shell)),
  settings: route('settingsPage', 'optional', 'settings', 'Settings', (f, c) => f(c.arg)),
  animals: route('animalsPage', 'none', 'animals', 'Animals', (f) => f()),
  animal: route('animalPage', 'required', 'animals', 'Animal', (f, c) => f(c.arg ?? '')),
  add: route('addPage', 'none', 'add', 'Add', (f) => f()),
  pedigree: route('pedigreePage', 'required', 'animals', 'Pedigree', (f, c) => f(c.shell, c.arg ?? '')),
  pairing: route('pairingPage', 'optional', 'animals', 'Pairing planner', (f, c) => f(c.shell, c.arg, c.onPair)),
  money: route('moneyPage', 'optional', 'money', 'Money', (f, c) => f(c.shell, c.arg)),
  production: route('productionPage', 'optional', 'production', 'Production', (f, c) => f(c.shell, c.arg)),
  procday: route('processingDayPage', 'required', 'animals', 'Processing day', (f, c) =>
    f(c.shell, c.arg ?? '', c.onProcessing),
  ),
  yearend: route('yearEndPage', 'optional', 'money', 'Year-end records', (f, c) => f(c.shell, c.arg)),
  map: route('locationsPage', 'none', 'map', 'Map', (f, c) => f(c.shell, 'map')),
  locations: route('locationsPage', 'none', 'locations', 'Places', (f, c) => f(c.shell)),
  loc: route('placePage', 'required', 'locations', 'Place', (f, c) => f(c.shell, c.arg ?? '')),
  pastures: route('pasturesPage', 'optional', 'pastures', 'Pastures', (f, c) => f(c.shell, c.arg)),
  equipment: route('equipmentPage', 'optional', 'equipment', 'Equipment', (f, c) => f(c.shell, c.arg)),
  feed: route('feedPage', 'none', 'feed', 'Feed', (f, c) => f(c.shell)),
  records: route('youthPage', 'none', 'records', '4-H / FFA', (f, c) => f(c.shell)),
  report: route('recordBookPage', 'none', 'records', 'Record book', (f, c) => f(c.shell)),
  worksheet: route('worksheetPage', 'none', 'records', 'Worksheet', (f, c) => f(c.shell)),
  horses: route('horsesPage', 'none', 'horses', 'Horses', (f, c) => f(c.shell)),
  horsecard: route('horseCardPage', 'required', 'horses', 'Horse card', (f, c) => f(c.shell, c.arg ?? '')),
  stallcard: route('stallCardPage', 'required', 'horses', 'Stall card', (f, c) => f(c.shell, c.arg ?? '')),
  horseforms: route('horseFormsPage', 'none', 'horses', 'Horse forms', (f, c) => f(c.shell)),
  boardstmt: route('boardStatementPage', 'required', 'horses', 'Board statement', (f, c) => f(c.shell, c.arg ?? '')),
};

/** The route of a fragment page, or Today for an unknown page or a missing required argument. */
export function routeFor(page: string, arg: string | undefined): Route {
  const found = Object.hasOwn(ROUTES, page) ? ROUTES[page] : undefined;
  if (!found || (found.argument === 'required' && !arg)) return TODAY;
  return found;
}
