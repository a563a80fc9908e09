import { esc } from './escape';
import { $, $$ } from './dom';

/** A number field with − and + buttons. */
export function stepper(id: string, value: number | string, label: string): string {
  return (
    `<div class="step"><span>${esc(label)}</span>` +
    `<button type="button" class="mini" data-s="${esc(id)}" data-d="-1">−</button>` +
    `<input id="${esc(id)}" type="number" inputmode="numeric" min="0" value="${esc(value)}">` +
    `<button type="button" class="mini" data-s="${esc(id)}" data-d="1">+</button></div>`
  );
}

/** Wires the steppers under root; the callback runs after every change. */
export function wireSteppers(root: ParentNode, onChange?: () => void): void {
  for (const button of $$<HTMLButtonElement>('.step button[data-s]', root)) {
    button.addEventListener('click', () => {
      const input = $<HTMLInputElement>(`#${CSS.escape(button.dataset.s ?? '')}`, root);
      if (!input) return;
      const now = Math.trunc(Number.parseInt(input.value, 10) || 0);
      input.value = String(Math.max(0, now + Number(button.dataset.d)));
      onChange?.();
    });
  }
  for (const input of $$<HTMLInputElement>('.step input', root)) {
    input.addEventListener('input', () => onChange?.());
  }
}
