// The "I opened a new bag" toggle of a feeding.
import { esc } from '../../core/kit/escape';

const OFF = '📦 I opened a new bag';
const ON = '✓ New bag opened - Tap again if not';

export function newBagButton(id: string): string {
  return `<button type="button" class="btn ghost fnewbag" id="${esc(id)}" aria-pressed="false">${esc(OFF)}</button>`;
}

export function wireNewBagButton(button: HTMLElement, on: boolean, onChange: (on: boolean) => void): void {
  let state = on;
  const show = (): void => {
    button.textContent = state ? ON : OFF;
    button.setAttribute('aria-pressed', String(state));
  };
  show();
  button.addEventListener('click', () => {
    state = !state;
    show();
    onChange(state);
  });
}
