// A long list drawn a page at a time: the first rows, then a button that adds the next page of
// rows (made only when asked for) and wires them. The list's length is known up front, so a count
// shown above it stays right while only part of it is drawn. A list drawn again on the same route
// shows as many rows as it did before (see rows-shown).
import { esc } from './escape';
import { keepRowsShown, rowsShown } from './rows-shown';

/** Rows drawn at once, and added by each press of the list's button. */
export const ROWS_PER_PAGE = 50;

/** The button's words: how many rows the next press adds and how many are left in all. */
export function moreRowsLabel(left: number, per: number = ROWS_PER_PAGE): string {
  return left <= per ? `Show the last ${left}` : `Show ${per} more (${left} left)`;
}

function moreButton(list: string, shown: number, total: number, per: number): string {
  if (shown >= total) return '';
  return `<button type="button" class="mini morerows" data-more="${esc(list)}" data-shown="${shown}">${esc(moreRowsLabel(total - shown, per))}</button>`;
}

/**
 * The first page of `total` rows (`row` makes the markup of row i), or as many rows as the list
 * showed when this route was last drawn, inside `wrap` when given (a list element: its further rows
 * are then added at its end), and, when rows are left, its button.
 */
export function firstRowsPage(
  list: string, total: number, row: (i: number) => string, per: number = ROWS_PER_PAGE, wrap?: (rows: string) => string,
): string {
  const shown = Math.min(total, Math.max(per, rowsShown(list)));
  let html = '';
  for (let i = 0; i < shown; i++) html += row(i);
  return (wrap ? wrap(html) : html) + moreButton(list, shown, total, per);
}

export interface RowPages {
  /** The list's name, as given to `firstRowsPage`. */
  list: string;
  /** The rows, asked for on the first press only, as they were when the list was drawn. */
  rows: () => { total: number; row: (i: number) => string };
  /** Wires the rows just added, all inside `holder`. */
  wire: (holder: HTMLElement) => void;
  per?: number;
  /** True when the rows sit in a list element (or a table) just before the button (`firstRowsPage` with `wrap`). */
  wrapped?: boolean;
}

/** Makes the list's button add its next page in place, each press one page, until none is left; the length is kept. */
export function wireRowPages(root: ParentNode, pages: RowPages): void {
  const button = Array.from(root.querySelectorAll<HTMLButtonElement>('button[data-more]')).find((b) => b.dataset.more === pages.list);
  if (!button) return;
  const per = pages.per ?? ROWS_PER_PAGE;
  let rows: ReturnType<RowPages['rows']> | null = null;
  button.addEventListener('click', () => {
    rows ??= pages.rows();
    const from = Number(button.dataset.shown) || 0;
    const to = Math.min(rows.total, from + per);
    const before = pages.wrapped ? button.previousElementSibling : null;
    // A table's further rows join its body (rows only parse inside a table body).
    const list = before instanceof HTMLTableElement ? (before.tBodies[0] ?? before) : before;
    const holder = document.createElement(list instanceof HTMLTableSectionElement ? 'tbody' : 'div');
    let html = '';
    for (let i = from; i < to; i++) html += rows.row(i);
    holder.innerHTML = html;
    pages.wire(holder);
    const added = Array.from(holder.childNodes);
    for (const node of added) {
      if (list) list.append(node);
      else button.before(node);
    }
    keepRowsShown(pages.list, to);
    if (to >= rows.total) {
      button.remove();
      return;
    }
    button.dataset.shown = String(to);
    button.textContent = moreRowsLabel(rows.total - to, per);
  });
}

/**
 * Draws every row still left of every paged list under `root` (lists that pages add included), as
 * before printing: a printout never stops where the screen's list does.
 */
export function showEveryRow(root: ParentNode): void {
  for (;;) {
    const button = root.querySelector<HTMLButtonElement>('button[data-more]');
    if (!button) return;
    const shown = button.dataset.shown;
    button.click();
    // An unwired button adds nothing: leave it rather than press it for ever.
    if (button.isConnected && button.dataset.shown === shown) return;
  }
}
