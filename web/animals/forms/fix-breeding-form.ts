// Correcting a breeding: on this device when it may, else as a change request to a parent.
import { clockNow } from '../../core/clock';
import { shortDate } from '../../core/dates';
import { requestChange } from '../../core/fixes/change-requests';
import { hasWaitingRequest } from '../../core/fixes/fix-mode';
import { dIn, readPastDate } from '../../core/kit/date-fields';
import { esc } from '../../core/kit/escape';
import { ask, modal, tell } from '../../core/kit/modal';
import { isRefusal } from '../../core/kit/refusal';
import { toast } from '../../core/kit/toast';
import { unitName } from '../../core/queries/units';
import type { AppState } from '../../core/state/app-state';
import type { Breeding } from '../../core/state/types/breeding';
import type { Unit } from '../../core/state/unit-types';
import { parentOptions } from '../page/parent-options';
import { sentenceCase, speciesPack, type SpeciesPack } from '../species';
import { readBreedingFields, wirePreview } from './breeding-form';
import { BREEDING_METHODS } from './breeding-methods';
import { breedEventOf, breedingFix, breedingNeedsParent, dueDate } from './breeding-records';
import type { FormContext } from './form-context';
import { field, noteArea, selectOf } from './form-fields';

export function fixBreedingQuestion(state: AppState, breeding: Breeding, dam: Unit, pack: SpeciesPack, needsParent: boolean, today: string): string {
  const sire = breeding.sire === null ? undefined : state.units.get(breeding.sire);
  return `${unitName(dam)}: bred ${shortDate(breeding.date, today)}` + (sire ? ` to ${unitName(sire)}` : '') +
    `. Correct the date, the ${pack.words.male}, how or the note? Her due date and reminders follow the new date.` +
    (needsParent ? " It's more than 24 hours old (or another device entered it), so a parent approves the change." : '');
}

export function fixBreedingHtml(state: AppState, breeding: Breeding, dam: Unit, pack: SpeciesPack, today: string): string {
  const birth = breeding.birthId === null ? undefined : state.births.get(breeding.birthId);
  return field(sentenceCase(pack.words.male), `<select id="fSire">${parentOptions(state, dam.species, 'M', breeding.sire, dam.uid)}</select>`) +
    '<div class="row2">' + field('Date', dIn('fDate', breeding.date)) + field('How', selectOf('fMethod', BREEDING_METHODS, breeding.method)) + '</div>' +
    field('Note', noteArea('fNote', breeding.note)) +
    '<div class="muted" id="fPreview"></div>' +
    (birth ? `<p class="muted">${esc(`Her ${pack.words.young_plural} are recorded (${shortDate(birth.date, today)}) - they keep the ` +
      `${pack.words.male} they were recorded with; fix one of them in its own Edit if that changes.`)}</p>` : '') +
    '<p class="muted">The first entry is kept in the record log; the corrected one is used from now on.</p>';
}

export async function fixBreedingForm(ctx: FormContext, bid: string): Promise<void> {
  const state = ctx.state();
  const breeding = state.breedings.get(bid);
  const dam = breeding ? state.units.get(breeding.dam) : undefined;
  const pack = speciesPack(dam?.species);
  if (!breeding || !dam || !pack) return;
  const today = ctx.today();
  const needsParent = breedingNeedsParent(breeding, ctx.deviceId(), ctx.parentMode(), clockNow());
  const target = breedEventOf(state, bid);
  if (needsParent && target && hasWaitingRequest(target.id, state)) {
    await tell('Already asked', 'A change to this breeding is already waiting for a parent.');
    return;
  }
  const question = fixBreedingQuestion(state, breeding, dam, pack, needsParent, today);
  if (!(await ask('Change this breeding?', question, needsParent ? 'Change it (a parent approves)' : 'Change it'))) return;
  const delivered = breeding.birthId !== null && state.births.has(breeding.birthId);
  const box = modal(`Fix the breeding - ${unitName(dam)}`, fixBreedingHtml(state, breeding, dam, pack, today), async (root) => {
    const date = readPastDate(root);
    if (date === null) return false;
    const now = ctx.state();
    const result = breedingFix(now, now.breedings.get(bid) ?? breeding, dam, { ...readBreedingFields(root), date }, needsParent, today);
    if (isRefusal(result)) return result;
    if ('request' in result) {
      await requestChange(result.request.target, 'edit', result.request.data, result.request.label);
      return true;
    }
    await ctx.append(...result.records);
    toast(result.toast);
    return true;
  }, 'Save the fix');
  wirePreview(box, (input) => {
    const due = delivered ? null : dueDate(dam, input.date);
    return due && input.date ? `Due <b>${esc(shortDate(due, today))}</b>` : '';
  });
}
