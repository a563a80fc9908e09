// A page drawn again in place keeps the folding parts a person opened or closed: the same part of the
// new drawing is set the way they left it. A part nobody touched takes what the new drawing says, so
// a drawing that opens a part itself (a failure to show, a chore done) still does.

/** How each folding part was drawn, open or not. */
const drawnOpen = new WeakMap<HTMLDetailsElement, boolean>();

/** What tells an element apart in any drawing: its id and data attributes ("" when it has none). */
function marksOf(el: Element): string {
  let marks = el.id ? `#${el.id}` : '';
  for (const attr of el.attributes) if (attr.name.startsWith('data-')) marks += `[${attr.name}=${attr.value}]`;
  return marks;
}

/** The marks of the nearest element around the part that has any (the card of one feed, one animal). */
function placeOf(fold: Element, root: ParentNode): string {
  for (let el = fold.parentElement; el && el !== root; el = el.parentElement) {
    const marks = marksOf(el);
    if (marks) return marks;
  }
  return '';
}

/**
 * The folding parts of a drawing, each under a name that a new drawing of the page gives it too: where
 * it is, its own marks and class, and its heading without the counts a new drawing may have changed.
 * Parts that still share a name are numbered in order.
 */
function foldsOf(root: ParentNode): Map<string, HTMLDetailsElement> {
  const folds = new Map<string, HTMLDetailsElement>();
  const times = new Map<string, number>();
  for (const fold of root.querySelectorAll('details')) {
    const heading = fold.querySelector(':scope > summary')?.textContent ?? '';
    const name = [placeOf(fold, root), marksOf(fold), fold.className, heading.replace(/[0-9]+/g, '').replace(/\s+/g, ' ').trim()].join('|');
    const n = (times.get(name) ?? 0) + 1;
    times.set(name, n);
    folds.set(n === 1 ? name : `${name}|${n}`, fold);
  }
  return folds;
}

/** A person has opened or closed the part since it was drawn. */
function touched(fold: HTMLDetailsElement): boolean {
  const drawn = drawnOpen.get(fold);
  return drawn !== undefined && drawn !== fold.open;
}

/** The parts a person has opened or closed since the drawing, by name, with how they left them. */
export function foldsLeft(root: ParentNode): Map<string, boolean> {
  const left = new Map<string, boolean>();
  // Most drawings are replaced as they were drawn: their parts need no names then.
  if (![...root.querySelectorAll('details')].some(touched)) return left;
  for (const [key, fold] of foldsOf(root)) if (touched(fold)) left.set(key, fold.open);
  return left;
}

/** Notes how the new drawing's parts were drawn, then sets those a person had left open or closed. */
export function keepFolds(root: ParentNode, left: ReadonlyMap<string, boolean> | null): void {
  for (const fold of root.querySelectorAll('details')) drawnOpen.set(fold, fold.open);
  if (!left || left.size === 0) return;
  for (const [key, fold] of foldsOf(root)) {
    const open = left.get(key);
    if (open !== undefined) fold.open = open;
  }
}
