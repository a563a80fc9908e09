// The treatment hint under the note box: the health pages fill it when they offer treatments.
import type { Unit } from '../../core/state/unit-types';

export interface NoteHint {
  /** Watches the note's text and keeps `hint` (empty and hidden at first) offering the treatment form for the animal. */
  wire: (hint: HTMLElement, unit: Unit, text: HTMLTextAreaElement) => void;
}

let filled: NoteHint | null = null;

export function registerNoteHint(hint: NoteHint): void {
  filled = hint;
}

export function noteHint(): NoteHint | null {
  return filled;
}
