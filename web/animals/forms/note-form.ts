// A dated note on an animal's record.
import { dIn, readPastDate, val } from '../../core/kit/date-fields';
import { $ } from '../../core/kit/dom';
import { modal } from '../../core/kit/modal';
import { requiredText } from '../../core/kit/field-readers';
import { isRefusal } from '../../core/kit/refusal';
import { unitNote } from '../../core/records/animals/counts-and-entries';
import { unitName } from '../../core/queries/units';
import type { Unit } from '../../core/state/unit-types';
import type { FormContext } from './form-context';
import { field, noteArea } from './form-fields';
import { noteHint } from './note-hint';

/** The hint under the note box that offers a treatment instead (filled by the health pages). */
export const NOTE_HINT_ID = 'fNoteHint';

export const noteFormHtml = (today: string): string => field('Date', dIn('fDate', today)) + field('Note', noteArea('fNote', '', '', 4)) +
  `<div id="${NOTE_HINT_ID}" class="warn" hidden></div>`;

export const NOTE_REFUSAL = 'Type the note.';

export function noteForm(ctx: FormContext, unit: Unit): void {
  const box = modal(`Note - ${unitName(unit)}`, noteFormHtml(ctx.today()), async (root) => {
    const text = requiredText(root, '#fNote', NOTE_REFUSAL);
    if (isRefusal(text)) return text;
    const date = readPastDate(root);
    if (date === null) return false;
    await ctx.append(unitNote({ uid: unit.uid, date, text }));
    return true;
  });
  const hint = noteHint();
  const text = $<HTMLTextAreaElement>('#fNote', box);
  const place = $<HTMLElement>(`#${NOTE_HINT_ID}`, box);
  if (hint && text && place && unit.kind !== 'eggs' && ctx.mayTreat()) hint.wire(place, unit, text);
}
