// Correcting a birth's date, counts and note: parent devices only.
import { shortDate } from '../../core/dates';
import { dIn, readPastDate, val } from '../../core/kit/date-fields';
import { esc } from '../../core/kit/escape';
import { ask, modal, tell } from '../../core/kit/modal';
import { stepper, wireSteppers } from '../../core/kit/stepper';
import { toast } from '../../core/kit/toast';
import { unitName } from '../../core/queries/units';
import { asText, readNumber } from '../../core/state/event-data';
import type { Birth } from '../../core/state/types/breeding';
import type { SpeciesPack } from '../species';
import { speciesPack } from '../species';
import { birthFix, NEST_CHOICES } from './birth-records';
import type { FormContext } from './form-context';
import { birthCounts, field, noteArea, selectOf } from './form-fields';
import { isRefusal } from '../../core/kit/refusal';

export function fixBirthHtml(record: Birth, pack: SpeciesPack | undefined, rabbit: boolean): string {
  const nest = asText(record.extra.nest).toLowerCase();
  const young = pack?.words.young_plural ?? 'young';
  const kept = record.kids.length > 0
    ? `The ${record.kids.length} ${young} with their own records keep them - a new date moves their birth date too.`
    : "The litter's head count isn't changed here - use + / − head count on the litter's page.";
  return field('Date', dIn('fDate', record.date)) +
    stepper('fAlive', record.alive, 'Born alive') + stepper('fDead', record.dead, 'Born dead') +
    (rabbit ? stepper('fPeanuts', readNumber(record.extra.peanuts) ?? 0, 'Peanuts') +
      field('Nest', selectOf('fNest', NEST_CHOICES, NEST_CHOICES.some(([v]) => v === nest) ? nest : '')) : '') +
    field('Note', noteArea('fNote', record.note)) +
    `<p class="muted">${esc(`${kept} The first entry is kept in the record log; the corrected one is used from now on.`)}</p>`;
}

export async function fixBirthForm(ctx: FormContext, birthId: string): Promise<void> {
  const state = ctx.state();
  const record = state.births.get(birthId);
  if (!record) return;
  if (!ctx.parentMode()) {
    await tell('Parent devices only', 'A birth is corrected on the PC or a parent phone.');
    return;
  }
  const today = ctx.today();
  const dam = state.units.get(record.dam);
  const pack = speciesPack(dam?.species);
  const rabbit = dam?.species === 'rabbit';
  const question = `${unitName(dam)}: ${pack?.words.birth_verb || 'gave birth'} ${shortDate(record.date, today)} - ` +
    `${record.alive} alive, ${record.dead} dead. Correct the date, the counts, or the note?`;
  if (!(await ask('Change this birth record?', question, 'Change it'))) return;
  const box = modal(`Fix the ${pack?.words.birth || 'birth'} - ${unitName(dam)}`, fixBirthHtml(record, pack, rabbit), async (root) => {
    const date = readPastDate(root);
    if (date === null) return false;
    const counts = birthCounts(root, rabbit);
    if (isRefusal(counts)) return counts;
    const input = {
      date, alive: counts.alive, dead: counts.dead, note: val(root, '#fNote'),
      ...(rabbit ? { extra: { peanuts: counts.peanuts, nest: val(root, '#fNest') } } : {}),
    };
    const result = birthFix(ctx.state(), record, input, today);
    if (isRefusal(result)) return result;
    await ctx.append(...result.records);
    toast(result.toast);
    return true;
  }, 'Save the fix');
  wireSteppers(box);
}
