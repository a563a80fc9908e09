// The treatment hint under the note box: the health pages fill it when they offer treatments.
// Until then the note dialog shows no hint.
import type { Unit } from '../../core/state/unit-types';

export interface NoteHint {
  /** Watches the note's text under the dialog's root and offers the treatment form for the animal. */
  wire: (root: HTMLElement, unit: Unit, text: HTMLTextAreaElement) => void;
}

let filled: NoteHint | null = null;

export function registerNoteHint(hint: NoteHint): void {
  filled = hint;
}

export function noteHint(): NoteHint | null {
  return filled;
}
