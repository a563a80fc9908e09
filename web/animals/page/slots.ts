// What other subsystems put on the animal page: cards in fixed places and the forms behind the
// action bar's buttons. A slot nobody filled takes no room; a button nobody registered is not drawn.
import type { Unit } from '../../core/state/unit-types';

/** Redraws the animal page. */
export type RedrawAnimalPage = () => void;

export type AnimalCardSlot =
  | 'headShot' | 'incubation' | 'batch' | 'horse' | 'reminders' | 'treatments' | 'health' | 'hive'
  | 'processing' | 'eggs' | 'milk' | 'growth' | 'pictures' | 'kidsPictures' | 'pedigree'
  /** Rows of the Details card: the trim row, and the cost lines shown in parent mode. */
  | 'trimRow' | 'costRows';

export interface AnimalCard {
  /** The card's markup, or "" when it has nothing to show for the record. */
  html: (unit: Unit) => string;
  wire?: (root: HTMLElement, unit: Unit, redraw: RedrawAnimalPage) => void;
}

export type AnimalActionId =
  | 'aBreed' | 'aBirth' | 'aCandle' | 'aHatch' | 'aInspect' | 'aMites' | 'aQueen' | 'aHarvest' | 'aEggs' | 'aSet'
  | 'aMaleIn' | 'aMaleOut' | 'aMilk' | 'aWeigh' | 'aTreat' | 'aHealth' | 'aTrim' | 'aMove' | 'aBatch' | 'aPcl'
  | 'aProc1' | 'aNote' | 'aStatus';

export interface AnimalAction {
  open: (unit: Unit, redraw: RedrawAnimalPage) => unknown;
  /** A rule the page cannot know by itself (the animal gets trims, can be processed); true when absent. */
  applies?: (unit: Unit) => boolean;
  /** The button's words when they depend on the owner's records (the trim word, an open checklist). */
  label?: (unit: Unit) => string;
}

const cards = new Map<AnimalCardSlot, AnimalCard>();
const actions = new Map<AnimalActionId, AnimalAction>();

export function registerAnimalCard(slot: AnimalCardSlot, card: AnimalCard): void {
  cards.set(slot, card);
}

export function registerAnimalAction(id: AnimalActionId, action: AnimalAction['open'] | AnimalAction): void {
  actions.set(id, typeof action === 'function' ? { open: action } : action);
}

export function animalCard(slot: AnimalCardSlot): AnimalCard | undefined {
  return cards.get(slot);
}

export function animalAction(id: AnimalActionId): AnimalAction | undefined {
  return actions.get(id);
}

/** The markup of a filled slot, or "". */
export function slotHtml(slot: AnimalCardSlot, unit: Unit): string {
  return cards.get(slot)?.html(unit) ?? '';
}

/** Every filled card slot, for wiring after a draw. */
export function filledSlots(): Array<[AnimalCardSlot, AnimalCard]> {
  return [...cards];
}
