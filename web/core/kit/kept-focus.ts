// A page drawn again while a person is in one of its fields gives that field back: the same field
// of the new drawing takes the focus, with the caret where it was, so the keys typed next land in
// it rather than in the drawing that was replaced.

/** A field that had the focus: its id and, in a text field, its caret. */
export interface HeldFocus {
  id: string;
  start: number | null;
  end: number | null;
}

/** The field with an id inside `root` that has the focus now, if any. */
export function focusIn(root: Element | null): HeldFocus | null {
  const field = typeof document === 'undefined' ? null : document.activeElement;
  if (!root || !(field instanceof HTMLElement) || !field.id || !root.contains(field)) return null;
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
  return { id: field.id, start: caret(() => box.selectionStart), end: caret(() => box.selectionEnd) };
}

/** Gives the focus back to the field drawn again in `root`, unless the focus has gone elsewhere meanwhile. */
export function giveFocusBack(root: ParentNode, held: HeldFocus | null): void {
  if (!held) return;
  const active = document.activeElement;
  if (active && active !== document.body) return;
  const field = root.querySelector<HTMLElement>(`#${CSS.escape(held.id)}`);
  if (!field) return;
  field.focus();
  if (held.start === null || held.end === null) return;
  try {
    (field as HTMLInputElement).setSelectionRange(held.start, held.end);
  } catch {
    // a field that has no caret
  }
}
