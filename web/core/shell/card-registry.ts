// Cards that subsystems put on other subsystems' pages (Settings, the home screen), by place.
import type { AppState } from '../state/app-state';
import { errorText } from '../error-text';
import { esc } from '../kit/escape';
import { troubleLog } from '../kit/trouble-log';
import { DRAW_FAILED_TEXT } from './draw-failed';

export type CardPlace = 'settings' | 'home' | 'kids';

export interface ShellCard {
  /** One card per key and place; a later registration replaces the earlier one. */
  key: string;
  /** Position among the cards of its place, smallest first. */
  order: number;
  /** Shown only on a device in parent mode. */
  parentOnly?: boolean;
  /** The card's markup for the state the page is drawn from. */
  html: (state: AppState) => string;
  /** Wires the drawn card; `redraw` draws the page again, optionally at a group. */
  wire?: (root: ParentNode, redraw: (group?: string) => void) => void;
}

const places = new Map<CardPlace, Map<string, ShellCard>>();

export function registerCard(place: CardPlace, card: ShellCard): void {
  let cards = places.get(place);
  if (!cards) {
    cards = new Map();
    places.set(place, cards);
  }
  cards.set(card.key, card);
}

/** The cards of a place in their order (registration order among equal orders). */
export function cardsAt(place: CardPlace): ShellCard[] {
  return [...(places.get(place)?.values() ?? [])].sort((a, b) => a.order - b.order);
}

/** A card's markup; a card whose drawing fails shows a plain note in its own frame, and the page goes on. */
export function drawCard(card: ShellCard, state: AppState): string {
  try {
    return card.html(state);
  } catch (err) {
    troubleLog(`card ${card.key} couldn't be drawn: ${errorText(err)}`);
    return `<div class="card"><p class="muted">${esc(DRAW_FAILED_TEXT)}</p></div>`;
  }
}
