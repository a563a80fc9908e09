// How a dialog refuses what was typed: one shape, shown one way. The message shows in the dialog
// under its fields, the field it is about gets the focus, the dialog stays open and nothing is written.
import { $, $$ } from './dom';
import { refusalLine } from './kept-refusals';

const REFUSAL = Symbol('refusal');

/** A refusal of a dialog's fields: the message, and the field (a selector) it is about. */
export interface Refusal {
  readonly [REFUSAL]: true;
  readonly message: string;
  readonly field: string | null;
}

/** The refusal with its message, about the field when one is named. */
export function refusal(message: string, field: string | null = null): Refusal {
  return { [REFUSAL]: true, message, field };
}

export function isRefusal(value: unknown): value is Refusal {
  return typeof value === 'object' && value !== null && (value as Partial<Refusal>)[REFUSAL] === true;
}

/** Takes the last refusal's message and marks off the dialog. */
export function clearRefusal(box: HTMLElement): void {
  for (const line of $$('.mrefuse', box)) line.remove();
  for (const marked of $$('[aria-invalid="true"]', box)) marked.removeAttribute('aria-invalid');
}

/** Shows the refusal in the dialog and gives its field the focus; false keeps the dialog open. */
export function showRefusal(box: HTMLElement, r: Refusal): false {
  clearRefusal(box);
  const line = refusalLine(r.message, r.field);
  const foot = $('.mfoot', box);
  if (foot?.parentElement) foot.parentElement.insertBefore(line, foot);
  else box.append(line);
  const field = r.field ? $<HTMLElement>(r.field, box) : null;
  if (field) {
    field.setAttribute('aria-invalid', 'true');
    field.focus();
  }
  return false;
}

/** Refuses in the dialog at once: the message, and the field it is about. */
export function refuse(box: HTMLElement, message: string, field: string | null = null): false {
  return showRefusal(box, refusal(message, field));
}

/**
 * Shows the refusal on a page rather than in a dialog: the message right under the field it is
 * about (after the field's label), the field focused.
 */
export function refuseOnPage(root: HTMLElement, r: Refusal): false {
  showRefusal(root, r);
  const field = r.field ? $<HTMLElement>(r.field, root) : null;
  const line = $('.mrefuse', root);
  const under = field?.closest('label') ?? field;
  if (line && under) under.after(line);
  return false;
}
