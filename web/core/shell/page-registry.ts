// Pages of the subsystems, registered by name; the router draws a placeholder for a name nobody registered.
import type { Unit } from '../state/unit-types';
import { typedRegistry } from './typed-registry';

/** Writes a page's frame and content into the app root: content HTML and the page key. */
export type PageShell = (content: string, key: string) => void;

/** The form a page hands a picked animal to, with what it fills in. */
export type UnitFormCallback = (unit: Unit, prefill: unknown) => unknown;

/**
 * Every page the router can draw, with the arguments it gets. Each subsystem adds its pages in its
 * registry-types.ts (interface merging); those left here are not built yet and draw the placeholder.
 */
export interface PageDrawers {
  picturesPage: (shell: PageShell, arg?: string) => unknown;
  printPage: (shell: PageShell) => unknown;
  settingsPage: (arg?: string) => unknown;
  pedigreePage: (shell: PageShell, uid: string) => unknown;
  youthPage: (shell: PageShell) => unknown;
  recordBookPage: (shell: PageShell) => unknown;
  worksheetPage: (shell: PageShell) => unknown;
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
