// The dialog that records a birth: the counts, the young's own records, and the miss button.
import { refuse } from '../../core/kit/refusal';
import { daysBetween, isDate, shortDate } from '../../core/dates';
import { dIn, readPastDate, val } from '../../core/kit/date-fields';
import { $, $$ } from '../../core/kit/dom';
import { esc } from '../../core/kit/escape';
import { ask, askStacked, closeModalRender, modal } from '../../core/kit/modal';
import { stepper, wireSteppers } from '../../core/kit/stepper';
import { toast } from '../../core/kit/toast';
import { litterIntervalText, openBreeding } from '../../core/queries/breeding';
import { unitName } from '../../core/queries/units';
import { breedMiss } from '../../core/records/breeding/breedings';
import type { AppState } from '../../core/state/app-state';
import type { Breeding } from '../../core/state/types/breeding';
import type { Unit } from '../../core/state/unit-types';
import { service } from '../../core/shell/service-registry';
import { parentOptions } from '../page/parent-options';
import { sentenceCase, speciesPack } from '../species';
import { dueDate } from './breeding-records';
import { birthRecords, NEST_CHOICES, shortGestation, type BirthInput } from './birth-records';
import { birthRowsHtml, readRowDrafts, rowDrafts, type RowDraft } from './birth-rows';
import type { FormContext } from './form-context';
import { birthCounts, field, noteArea, selectOf, type BirthCounts } from './form-fields';
import { isRefusal } from '../../core/kit/refusal';
import { typedOrNull, COUNT } from '../../shared/typed-number';
import { settle } from '../../core/kit/save';

export const MILK_NOTICE_DELAY_MS = 600;

function headLines(state: AppState, dam: Unit, open: Breeding | null, today: string): string {
  const sire = open?.sire ? state.units.get(open.sire) : undefined;
  const due = open ? dueDate(dam, open.date) : null;
  const first = open
    ? `Bred ${shortDate(open.date, today)} to ${sire ? unitName(sire) : 'unknown'}` + (due ? ` · due ${shortDate(due, today)}` : '')
    : 'No open breeding - This will be saved without one.';
  const past = litterIntervalText(state, dam);
  return `<div class="muted">${esc(first)}</div>` + (past ? `<div class="muted">${esc(`Her past gestations: ${past}`)}</div>` : '');
}

export function birthFormHtml(state: AppState, dam: Unit, open: Breeding | null, today: string): string {
  const pack = speciesPack(dam.species);
  const words = pack?.words;
  const individuals = pack?.reproduction.individuals_at_birth === true;
  const alive = individuals ? 2 : 8;
  const rabbit = dam.species === 'rabbit';
  return headLines(state, dam, open, today) +
    (open ? '' : field(sentenceCase(words?.male ?? 'male'), `<select id="fSire">${parentOptions(state, dam.species, 'M', null, dam.uid)}</select>`)) +
    field('Date', dIn('fDate', today)) + '<div class="muted" id="fDay"></div>' +
    stepper('fAlive', alive, 'Born alive') + stepper('fDead', 0, 'Born dead') +
    (rabbit ? stepper('fPeanuts', 0, 'Peanuts') + field('Nest', selectOf('fNest', NEST_CHOICES, 'good')) : '') +
    `<label class="chk"><input type="checkbox" id="fEach"${individuals ? ' checked' : ''}> ${esc(`Give each ${words?.young ?? 'young'} its own record now`)}</label>` +
    '<div id="fRows"></div>' +
    field('Note', noteArea('fNote', '')) +
    (open ? `<button type="button" class="btn ghost" id="fMissed">${esc(`No ${words?.young_plural ?? 'young'} - she missed`)}</button>` : '');
}

/** "That's day <n> after breeding." while there is a breeding and a date. */
function dayLine(open: Breeding | null, date: string): string {
  return open && isDate(open.date) && isDate(date) ? `That's day ${daysBetween(open.date, date)} after breeding.` : '';
}

function readBirth(box: HTMLElement, date: string, rabbit: boolean, counts: BirthCounts): BirthInput {
  const each = $<HTMLInputElement>('#fEach', box)?.checked === true;
  return {
    date,
    alive: counts.alive,
    dead: counts.dead,
    sire: val(box, '#fSire') || null,
    note: val(box, '#fNote'),
    extra: rabbit ? { peanuts: counts.peanuts, nest: val(box, '#fNest') } : {},
    rows: each ? readRowDrafts(box) : null,
  };
}

/** The "Check her milk withdrawal" notice for the dam's milk treatments without a milk time. */
export function milkNotice(state: AppState, dam: Unit, today: string): string {
  const checks = service('blankWithdrawalChecks')?.(state, dam.uid) ?? [];
  return checks.filter((c) => c.kind === 'milk').map((c) =>
    `${unitName(dam)} was treated with ${c.product} on ${shortDate(c.treated, today)} with "Not in milk" ticked, so no milk time ` +
    'is on file. Check the label or your vet before her milk is used. (Her page › Treatments: type the time with Edit, or a parent taps Checked.)',
  ).join('\n\n');
}

function wireRows(ctx: FormContext, box: HTMLElement, dam: Unit, open: Breeding | null, today: string): void {
  const rowsBox = $('#fRows', box);
  const dayBox = $('#fDay', box);
  // What was typed in every row ever drawn, so a row taken away and given back keeps it.
  const typed: RowDraft[] = [];
  const draw = (): void => {
    const date = val(box, '#fDate');
    if (dayBox) dayBox.textContent = dayLine(open, date);
    if (!rowsBox) return;
    const each = $<HTMLInputElement>('#fEach', box)?.checked === true;
    readRowDrafts(rowsBox).forEach((row, k) => {
      typed[k] = row;
    });
    const drafts = each ? rowDrafts(ctx.state(), dam.species, isDate(date) ? date : today, typedOrNull(val(box, '#fAlive'), COUNT) ?? 0, typed) : [];
    rowsBox.innerHTML = birthRowsHtml(ctx.state(), dam.species, isDate(date) ? date : today, drafts);
  };
  rowsBox?.addEventListener('input', (event) => {
    const target = event.target as HTMLElement;
    if (!rowsBox || !target.classList.contains('yTag')) return;
    target.dataset.typed = '1';
    // The other rows' proposals pass over the tag being typed, without drawing the rows again.
    const date = val(box, '#fDate');
    const rows = readRowDrafts(rowsBox);
    const drafts = rowDrafts(ctx.state(), dam.species, isDate(date) ? date : today, rows.length, rows);
    $$<HTMLInputElement>('.yTag', rowsBox).forEach((input, k) => {
      if (input.dataset.typed !== '1' && drafts[k]) input.value = drafts[k].tag;
    });
  });
  wireSteppers(box, draw);
  for (const id of ['#fDate', '#fEach']) {
    $(id, box)?.addEventListener('change', draw);
    $(id, box)?.addEventListener('input', draw);
  }
  draw();
}

export function recordBirthForm(ctx: FormContext, dam: Unit): void {
  const state = ctx.state();
  const today = ctx.today();
  const open = openBreeding(state, dam.uid);
  const words = speciesPack(dam.species)?.words;
  const rabbit = dam.species === 'rabbit';
  const box = modal(`Record ${words?.birth ?? 'birth'} - ${unitName(dam)}`, birthFormHtml(state, dam, open, today), async (root) => {
    const date = readPastDate(root);
    if (date === null) return false;
    const counts = birthCounts(root, rabbit);
    if (isRefusal(counts)) return counts;
    const short = shortGestation(dam, open, date);
    if (short && !(await ask('Short gestation', `That's only ${short.days} days after breeding (Normal minimum ${short.min}). Save anyway?`, 'Save anyway'))) return false;
    const result = birthRecords(ctx.state(), dam, open, readBirth(root, date, rabbit, counts), ctx.newId, today);
    if ('alert' in result) {
      return refuse(root, result.alert);
    }
    await ctx.append(...result.records);
    toast(result.toast);
    setTimeout(() => {
      const text = milkNotice(ctx.state(), dam, ctx.today());
      if (text) settle(askStacked('Check her milk withdrawal', text, 'OK', false));
    }, MILK_NOTICE_DELAY_MS);
    return true;
  });
  wireRows(ctx, box, dam, open, today);
  $('#fMissed', box)?.addEventListener('click', async () => {
    if (!open) return;
    await ctx.append(breedMiss({ bid: open.bid, date: ctx.today() }));
    closeModalRender();
    toast('Marked missed');
  });
}
