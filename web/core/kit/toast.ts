import { esc } from './escape';
import { $, $$, elementFrom } from './dom';

export const TOAST_MS = 8000;

/** Shows the one toast: text, an optional UNDO, an optional extra button. It closes by itself after 8 s. */
export function toast(text: string, undo?: () => unknown, extra?: { label: string; fn: () => unknown }): HTMLElement {
  for (const old of $$('.toast')) old.remove();
  const long = text.length > 60 || text.includes('\n');
  const el = elementFrom(
    `<div class="toast${long ? ' long' : ''}"><span>${esc(text)}</span>` +
      (extra ? `<button class="undo xtra" type="button">${esc(extra.label)}</button>` : '') +
      (undo ? `<button class="undo" type="button">UNDO</button>` : '') +
      `</div>`,
  );
  document.body.append(el);
  const timer = setTimeout(() => el.remove(), TOAST_MS);
  const close = () => {
    clearTimeout(timer);
    el.remove();
  };
  $('span', el)?.addEventListener('click', close);
  $('.undo.xtra', el)?.addEventListener('click', () => {
    close();
    extra?.fn();
  });
  $('.undo:not(.xtra)', el)?.addEventListener('click', () => {
    close();
    undo?.();
  });
  return el;
}
