// A page drawn again in place (a sync, a timed job, another window's save) keeps the refusal a
// person was just shown: the same message comes back under the same field of the new drawing. Once
// the person has done anything since (pressed a pointer or a key, clicked), their next step draws
// what it draws.
import { actionCount } from './after-press';

/** For each refusal line shown: the field it is about (a selector, or null) and the person's actions before it. */
const shown = new WeakMap<Element, { about: string | null; actions: number }>();

/** The line that shows a refusal's message, about `field` (a selector) when it names one; noted as shown now. */
export function refusalLine(message: string, field: string | null): HTMLElement {
  const line = document.createElement('p');
  line.className = 'mrefuse bad';
  line.setAttribute('role', 'alert');
  line.textContent = message;
  shown.set(line, { about: field, actions: actionCount() });
  return line;
}

/** A refusal to show again: its message, its field and which of the fields that selector finds, and where it stood. */
export interface RefusalLeft {
  message: string;
  about: string;
  nth: number;
  /** What it stood right after: 'field', or a selector (tag and classes) of the element around the field (its label, its row). */
  after: string;
}

/** A selector for elements like `el`: its tag and its classes. */
function likeSelector(el: Element): string {
  return el.tagName.toLowerCase() + [...el.classList].map((c) => `.${CSS.escape(c)}`).join('');
}

/**
 * The refusals of the drawing in `root` that the person has not moved on from: each under a field,
 * and nothing done since it was shown.
 */
export function refusalsLeft(root: ParentNode): RefusalLeft[] {
  const left: RefusalLeft[] = [];
  for (const line of root.querySelectorAll('.mrefuse')) {
    const note = shown.get(line);
    if (!note || note.about === null || note.actions !== actionCount()) continue;
    let fields: Element[];
    try {
      fields = [...root.querySelectorAll(note.about)];
    } catch {
      continue;
    }
    const anchor = line.previousElementSibling;
    const field = fields.find((f) => f === anchor || anchor?.contains(f));
    if (!field || !anchor) continue;
    left.push({ message: line.textContent ?? '', about: note.about, nth: fields.indexOf(field), after: anchor === field ? 'field' : likeSelector(anchor) });
  }
  return left;
}

/**
 * Shows the refusals left by the drawing before under their fields in the new one, marked as the
 * refusal marked them; a field the new drawing no longer has takes its refusal with it, and a
 * drawing that shows a refusal of its own keeps only that.
 */
export function keepRefusals(root: ParentNode, left: readonly RefusalLeft[]): void {
  if (left.length === 0 || root.querySelector('.mrefuse')) return;
  for (const r of left) {
    const field = root.querySelectorAll<HTMLElement>(r.about)[r.nth];
    if (!field) continue;
    const under = r.after === 'field' ? field : field.closest(r.after);
    if (!under) continue;
    const line = refusalLine(r.message, r.about);
    under.after(line);
    field.setAttribute('aria-invalid', 'true');
    const group = line.closest('details');
    if (group && !group.open) group.open = true;
  }
}
