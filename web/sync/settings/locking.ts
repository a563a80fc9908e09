// Farm-wide cards on a device that is not in parent mode: shown, but locked.
import { $$ } from '../../core/kit/dom';
import { cardTitle } from './group-settings';
import { FARM_WIDE_TITLES } from './groups';
import { titleBegins } from './group-of';

export const LOCKED_LINE = '🔒 Set on the PC or a parent phone.';

export function isFarmWideTitle(title: string): boolean {
  return FARM_WIDE_TITLES.some((start) => titleBegins(title, start, true));
}

/** Locks every farm-wide card among the cards: class, disabled controls and the line after the title. */
export function lockFarmWideCards(cards: readonly Element[]): void {
  for (const card of cards) {
    if (!isFarmWideTitle(cardTitle(card))) continue;
    card.classList.add('locked');
    for (const control of $$<HTMLInputElement>('input, select, textarea, button', card)) control.disabled = true;
    const heading = card.querySelector('h1, h2, h3, h4');
    const line = document.createElement('p');
    line.className = 'lockline muted';
    line.textContent = LOCKED_LINE;
    if (heading) heading.after(line);
    else card.prepend(line);
  }
}
