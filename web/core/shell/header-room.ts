// The page header's height as the style variable --head-h: in-page jumps stop below the sticky header.
// Each page draws a header of its own; a ResizeObserver follows the one on screen, so the variable
// keeps up with the header (a narrower window, a longer farm name) without a page's draw ever
// waiting for a layout to read its height.
const HEAD_VAR = '--head-h';

let watcher: ResizeObserver | null = null;
let noted = '';

/** Sets the variable only when it changes: each change restyles the whole page. */
function noteHeight(px: number): void {
  const value = `${Math.ceil(px)}px`;
  if (value === noted) return;
  noted = value;
  document.documentElement.style.setProperty(HEAD_VAR, value);
}

function observed(entries: readonly ResizeObserverEntry[]): void {
  const entry = entries[entries.length - 1];
  if (!entry) return;
  const box = entry.borderBoxSize?.[0];
  noteHeight(box ? box.blockSize : entry.target.getBoundingClientRect().height);
}

/** Follows `header` (the one just drawn) from now on; without one the page has no header room. */
export function watchHeaderHeight(header: Element | null): void {
  watcher?.disconnect();
  if (!header) {
    noteHeight(0);
    return;
  }
  watcher ??= new ResizeObserver(observed);
  watcher.observe(header);
}
