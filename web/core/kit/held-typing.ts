// A page that is a form: once a person has typed in it, changes made elsewhere (a sync, a timed job)
// no longer draw it again, so what they typed stays until they save it or leave the page.

const EDITED = 'data-typed';

/** Marks `root` as holding typing not yet saved, until it is drawn again. */
export function markTyped(root: HTMLElement): void {
  root.setAttribute(EDITED, '');
}

/** Marks `root`, a form drawn as a page, as typed in from its first edit until it is drawn again. */
export function holdTyping(root: HTMLElement): void {
  const mark = (): void => markTyped(root);
  root.addEventListener('input', mark);
  root.addEventListener('change', mark);
}

/** A form page on screen holds typing not yet saved. */
export function typingHeld(): boolean {
  return typeof document !== 'undefined' && document.querySelector(`main [${EDITED}]`) !== null;
}
