// A page that is a form, or a card of a page with a Save of its own: once a person has typed in it,
// changes made elsewhere (a sync, a timed job) no longer draw the page again, so what they typed stays
// until they save it (the save draws the page again, from the farm as it is then) or leave the page.

const EDITED = 'data-typed';

/** Told when a person leaves a field that stores itself and nothing on the page holds typing any more. */
let letGoListener: (() => void) | null = null;

/** `listener` is told each time a field that stores itself is left and the page is held no more. */
export function onTypingLetGo(listener: () => void): void {
  letGoListener = listener;
}

/** Marks `root` as holding typing not yet saved, until it is drawn again. */
export function markTyped(root: HTMLElement): void {
  root.setAttribute(EDITED, '');
}

/** Marks `root`, a form drawn as a page or a card's own form, as typed in from its first edit until it is drawn again. */
export function holdTyping(root: HTMLElement): void {
  const mark = (): void => markTyped(root);
  root.addEventListener('input', mark);
  root.addEventListener('change', mark);
}

/**
 * Marks a field that stores itself as it changes (no Save of its own) as holding typing from its first
 * keystroke until the person leaves it, its change stored by then: a redraw meanwhile would take what
 * is half typed (a time's hour without its minutes) and the place they type at. Once they leave it,
 * the listener of `onTypingLetGo` draws what was held back meanwhile.
 */
export function holdWhileTyping(field: HTMLElement): void {
  field.addEventListener('input', () => markTyped(field));
  field.addEventListener('blur', () => {
    if (!field.hasAttribute(EDITED)) return;
    field.removeAttribute(EDITED);
    if (!typingHeld()) letGoListener?.();
  });
}

/** A form page on screen holds typing not yet saved. */
export function typingHeld(): boolean {
  return typeof document !== 'undefined' && document.querySelector(`main [${EDITED}]`) !== null;
}
