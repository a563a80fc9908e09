// How many rows each list of the page on screen shows once its "show more" was pressed. A page is
// drawn again in place when records arrive (another device's sync, this copy's own writes), and
// its lists keep their length through that; going to another route forgets them all.

const shown = new Map<string, number>();
/** The route the kept lengths belong to. */
let keptOn = '';

function routeNow(): string {
  return globalThis.location?.hash ?? '';
}

/** The rows the list showed when the page was last drawn on this route; 0 when none are kept. */
export function rowsShown(list: string): number {
  return keptOn === routeNow() ? shown.get(list) ?? 0 : 0;
}

/** Keeps the number of rows the list shows now, for the next draws of the same route. */
export function keepRowsShown(list: string, rows: number): void {
  const route = routeNow();
  if (route !== keptOn) {
    shown.clear();
    keptOn = route;
  }
  shown.set(list, rows);
}

/** Forgets every kept length: another route is drawn, and its lists open at their first page. */
export function forgetRowsShown(): void {
  shown.clear();
  keptOn = '';
}
