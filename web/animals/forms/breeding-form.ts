// The dialog that records a female's breeding, with its live preview.
import { shortDate } from '../../core/dates';
import { dIn, readPastDate, val } from '../../core/kit/date-fields';
import { $ } from '../../core/kit/dom';
import { esc } from '../../core/kit/escape';
import { modal } from '../../core/kit/modal';
import { toast } from '../../core/kit/toast';
import { openBreeding } from '../../core/queries/breeding';
import { unitName } from '../../core/queries/units';
import type { AppState } from '../../core/state/app-state';
import type { Unit } from '../../core/state/unit-types';
import { parentOptions } from '../page/parent-options';
import { sentenceCase, speciesPack } from '../species';
import { BREEDING_METHODS } from './breeding-methods';
import { breedingPreview } from './breeding-preview';
import { dueDate, newBreedingRecords, type BreedingInput } from './breeding-records';
import type { FormContext } from './form-context';
import { field, noteArea, selectOf } from './form-fields';

export function breedingFormHtml(state: AppState, dam: Unit, sireUid: string | null, today: string): string {
  const words = speciesPack(dam.species)?.words;
  const open = openBreeding(state, dam.uid);
  return (open ? `<p class="warn">${esc(`She already has an open breeding (${shortDate(open.date, today)}). Saving this marks that one missed.`)}</p>` : '') +
    field(sentenceCase(words?.male ?? 'male'), `<select id="fSire">${parentOptions(state, dam.species, 'M', sireUid, dam.uid)}</select>`) +
    '<div class="row2">' + field('Date', dIn('fDate', today)) + field('How', selectOf('fMethod', BREEDING_METHODS, 'natural')) + '</div>' +
    field('Note', noteArea('fNote', '', 'Optional (E.g. 2 falls)')) +
    '<div class="muted" id="fPreview"></div>';
}

/** The male, date, method and note as typed (the date as read, "" when it is not a date). */
export function readBreedingFields(root: ParentNode): BreedingInput {
  return {
    sire: val(root, '#fSire') || null,
    date: val(root, '#fDate'),
    method: val(root, '#fMethod') || 'natural',
    note: val(root, '#fNote'),
  };
}

/** Draws the preview again whenever the date or the male changes. */
export function wirePreview(box: HTMLElement, draw: (input: BreedingInput) => string): void {
  const preview = $('#fPreview', box);
  if (!preview) return;
  const redraw = (): void => {
    preview.innerHTML = draw(readBreedingFields(box));
  };
  for (const id of ['#fDate', '#fSire']) {
    $(id, box)?.addEventListener('input', redraw);
    $(id, box)?.addEventListener('change', redraw);
  }
  redraw();
}

export function recordBreedingForm(ctx: FormContext, dam: Unit, sireUid?: string | null): void {
  const today = ctx.today();
  const box = modal(`Record breeding - ${unitName(dam)}`, breedingFormHtml(ctx.state(), dam, sireUid ?? null, today), async (root) => {
    const date = readPastDate(root);
    if (date === null) return false;
    const input = { ...readBreedingFields(root), date };
    await ctx.append(...newBreedingRecords(ctx.state(), dam, input, ctx.newId()));
    const due = dueDate(dam, date);
    toast(due ? `Bred - Due ${shortDate(due, today)}` : 'Bred');
    return true;
  });
  wirePreview(box, (input) => breedingPreview(ctx.state(), dam, input.sire, input.date, today));
}
