// A page drawn again while a person is in one of its fields gives that field back: the same field
// of the new drawing takes the focus, with the caret where it was, so the keys typed next land in
// it rather than in the drawing that was replaced.

/** A field that had the focus: how to find it in a new drawing and, in a text field, its caret. */
export interface HeldFocus {
  selector: string;
  start: number | null;
  end: number | null;
}

/** Attributes that tell a control without an id from its neighbours (a row's box by its record). */
const TELLING = /^(name|value|type|data-.*)$/;

/**
 * Check boxes and radio buttons share a name and differ by their value; any other field's value is
 * what it holds, which a new drawing may have changed.
 */
function tellsByValue(field: HTMLElement): boolean {
  return field instanceof HTMLInputElement && (field.type === 'checkbox' || field.type === 'radio');
}

/**
 * A selector for the field in any drawing of the page: its id, else its tag with the attributes that
 * tell it apart; null for a control with none, which a new drawing could not tell from the others.
 */
function selectorOf(field: HTMLElement): string | null {
  if (field.id) return `#${CSS.escape(field.id)}`;
  const parts = [...field.attributes]
    .filter((a) => TELLING.test(a.name) && (a.name !== 'value' || tellsByValue(field)))
    .map((a) => `[${CSS.escape(a.name)}="${CSS.escape(a.value)}"]`);
  return parts.some((p) => p.startsWith('[name') || p.startsWith('[data-')) ? field.localName + parts.join('') : null;
}

/** The field inside `root` that has the focus now, if any and if a new drawing could find it. */
export function focusIn(root: Element | null): HeldFocus | null {
  const field = typeof document === 'undefined' ? null : document.activeElement;
  if (!root || !(field instanceof HTMLElement) || !root.contains(field)) return null;
  const selector = selectorOf(field);
  if (!selector) return null;
  const text = field instanceof HTMLInputElement || field instanceof HTMLTextAreaElement;
  // Some kinds of input (numbers, dates) have no caret to read.
  const caret = (read: () => number | null): number | null => {
    try {
      return text ? read() : null;
    } catch {
      return null;
    }
  };
  const box = field as HTMLInputElement;
  return { selector, start: caret(() => box.selectionStart), end: caret(() => box.selectionEnd) };
}

/**
 * Gives the focus back to the field drawn again in `root`, unless the focus has gone elsewhere
 * meanwhile or the new drawing holds no such field, or more than one.
 */
export function giveFocusBack(root: ParentNode, held: HeldFocus | null): void {
  if (!held) return;
  const active = document.activeElement;
  if (active && active !== document.body) return;
  const found = root.querySelectorAll<HTMLElement>(held.selector);
  if (found.length !== 1) return;
  const field = found[0]!;
  // Where the page stands is its own to say (a page may scroll to a part of itself as it draws).
  field.focus({ preventScroll: true });
  if (held.start === null || held.end === null) return;
  try {
    (field as HTMLInputElement).setSelectionRange(held.start, held.end);
  } catch {
    // a field that has no caret
  }
}
