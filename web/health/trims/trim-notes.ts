// Notes that read like trims, offered as trim records so the reminder counts from them.
import { shortDate } from '../../core/dates';
import { $$, esc, toast } from '../../core/kit';
import { dated } from '../../core/records/production/dated-entries';
import type { AppState } from '../../core/state/app-state';
import type { Unit } from '../../core/state/unit-types';
import { appendEvents } from '../../core/store/records';
import { careIndex } from '../care/care-index';
import { hasTrimMilestone, trimWord } from './trim-rules';

/** A trim noun near a trim verb, either way round, with no full stop, semicolon or line break between. */
export const TRIM_NOTE_WORDS =
  /\b(?:nails?|toenails?|hoo(?:f|fs|ves)|feet|claws?|dew ?claws?)\b[^.;\n]{0,20}?\b(?:trim+(?:ed|ing|med|ming)?|clip+(?:ed|ped|ping)?)\b|\b(?:trim+(?:ed|med|ming)?|clip+(?:ed|ped|ping)?)\b[^.;\n]{0,20}?\b(?:nails?|toenails?|hoo(?:f|fs|ves)|feet|claws?)\b/i;

/** The animal's notes that read like trims, on days without a trim record. */
export function trimNotes(state: AppState, unit: Unit): Array<{ id: string; date: string; text: string }> {
  if (!hasTrimMilestone(unit)) return [];
  const trimmed = careIndex(state).trimDates(unit.uid);
  return (unit.notes ?? []).filter((n) => TRIM_NOTE_WORDS.test(n.text) && !trimmed.has(n.date));
}

/** Rows offering to turn such notes into trim records; "" when there are none. */
export function trimNoteOffer(state: AppState, unit: Unit, today: string): string {
  const word = trimWord(unit.species).toLowerCase();
  return trimNotes(state, unit).map((n) =>
    `<div class="trimoffer"><b>Note</b> ${esc(shortDate(n.date, today))} ${esc(n.text)}` +
    `<p class="muted">✂ This reads like a ${esc(word)} - it isn't on the trim schedule yet. ` +
    `<button type="button" class="mini" data-trim-note="${esc(n.id)}">↪ Make it a trim record</button></p></div>`).join('');
}

/** Wires the offer's buttons: each appends the trim record of its note. */
export function wireTrimNoteOffer(root: ParentNode, state: AppState, unit: Unit, today: string): void {
  const notes = new Map(trimNotes(state, unit).map((n) => [n.id, n]));
  for (const button of $$<HTMLButtonElement>('[data-trim-note]', root)) {
    const note = notes.get(button.dataset.trimNote ?? '');
    if (!note) continue;
    button.addEventListener('click', async () => {
      button.disabled = true;
      await appendEvents(dated({ uid: unit.uid, date: note.date, type: 'trim', d: { note: note.text } }));
      toast(`Trim record added for ${shortDate(note.date, today)} - the reminder counts from it`);
    });
  }
}
