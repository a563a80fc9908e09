// Pages of the subsystems, registered by name; the router draws a placeholder for a name nobody registered.
import type { Unit } from '../state/unit-types';
import { typedRegistry } from './typed-registry';

/** Writes a page's frame and content into the app root: content HTML and the page key. */
export type PageShell = (content: string, key: string) => void;

/** The form a page hands a picked animal to, with what it fills in. */
export type UnitFormCallback = (unit: Unit, prefill: unknown) => unknown;

/** Every page the router can draw, with the arguments it gets. */
export interface PageDrawers {
  todayPage: () => unknown;
  kidsHome: (shell: PageShell, exit: () => void) => unknown;
  choresPage: (shell: PageShell) => unknown;
  boardPage: (shell: PageShell) => unknown;
  reportCardPage: (arg?: string) => unknown;
  picturesPage: (shell: PageShell, arg?: string) => unknown;
  printPage: (shell: PageShell) => unknown;
  settingsPage: (arg?: string) => unknown;
  animalsPage: () => unknown;
  animalPage: (uid: string) => unknown;
  addPage: () => unknown;
  pedigreePage: (shell: PageShell, uid: string) => unknown;
  pairingPage: (shell: PageShell, arg: string | undefined, onPair: UnitFormCallback) => unknown;
  moneyPage: (shell: PageShell, arg?: string) => unknown;
  productionPage: (shell: PageShell, arg?: string) => unknown;
  processingDayPage: (shell: PageShell, uid: string, onStart: UnitFormCallback) => unknown;
  yearEndPage: (shell: PageShell, year?: string) => unknown;
  locationsPage: (shell: PageShell, mode?: 'map') => unknown;
  placePage: (shell: PageShell, path: string) => unknown;
  pasturesPage: (shell: PageShell, paddock?: string) => unknown;
  equipmentPage: (shell: PageShell, arg?: string) => unknown;
  feedPage: (shell: PageShell) => unknown;
  youthPage: (shell: PageShell) => unknown;
  recordBookPage: (shell: PageShell) => unknown;
  worksheetPage: (shell: PageShell) => unknown;
  horsesPage: (shell: PageShell) => unknown;
  horseCardPage: (shell: PageShell, uid: string) => unknown;
  stallCardPage: (shell: PageShell, uid: string) => unknown;
  horseFormsPage: (shell: PageShell) => unknown;
  boardStatementPage: (shell: PageShell, arg: string) => unknown;
}

export type PageName = keyof PageDrawers;

const pages = typedRegistry<PageDrawers>();

/** A subsystem registers one of its pages; a later registration replaces an earlier one. */
export function registerPage<N extends PageName>(name: N, draw: PageDrawers[N]): void {
  pages.set(name, draw);
}

/** The registered page, or undefined while that page is not built. */
export function pageDrawer<N extends PageName>(name: N): PageDrawers[N] | undefined {
  return pages.get(name);
}
