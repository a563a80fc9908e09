// Shared pieces of the horse card's sections: the heading with its buttons, and the farm's temperature word.
import { esc } from '../../core/kit/escape';
import type { AppState } from '../../core/state/app-state';

/** A small button that the card's wiring opens a form for. */
export function miniButton(action: string, label: string, extra = ''): string {
  return `<button type="button" class="mini" data-h="${esc(action)}"${extra}>${esc(label)}</button>`;
}

/** A section's heading with its buttons on the right. */
export function sectionHead(title: string, buttons: string): string {
  return `<div class="hhead"><h3>${esc(title)}</h3><span class="noprint">${buttons}</span></div>`;
}

export function degreeWord(state: AppState): string {
  return state.farm.units === 'metric' ? '°C' : '°F';
}
