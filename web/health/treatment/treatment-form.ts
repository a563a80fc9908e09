// The treatment dialog: picking fills the boxes, Save walks the save rules, and after saving the
// old note may go and the farm's list may learn the product.
import { saveNow } from '../../core/kit/save';
import { refuse } from '../../core/kit/refusal';
import { localToday, shortDate, usDate } from '../../core/dates';
import { $, $$ } from '../../core/kit/dom';
import { esc } from '../../core/kit/escape';
import { ask, modal } from '../../core/kit/modal';
import { toast } from '../../core/kit/toast';
import { recVoid } from '../../core/log/void-records';
import { unitName } from '../../core/queries/units';
import { weightsOf } from '../../core/queries/weights';
import { myprodSet } from '../../core/records/health/my-products';
import type { MyProduct } from '../../core/state/types/health';
import type { Unit } from '../../core/state/unit-types';
import { openWebLink } from '../../core/store/files';
import { appendEvents, appState, newId } from '../../core/store/records';
import { readPastDate } from '../../core/kit/date-fields';
import { doseFor } from '../dose';
import { labelFill } from '../labels';
import { productForm } from '../medicine/product-form';
import { medicineSpeciesLabel } from '../medicine/species-label';
import { isFoodSpecies } from '../food-species';
import { treatmentsOf, type TreatmentMatch } from '../rules/treatment-text';
import { warnLine } from '../rules/why';
import { activeWithdrawals } from '../withdrawal/holds';
import { labelBoxHtml, type WorkedDose } from './label-box';
import { listOffer } from './list-offer';
import { labeledPick, OTHER_VALUE, readPick, type Pick } from './product-picker';
import { treatmentFormBody } from './treatment-form-body';
import { treatmentSaveStep, type ProductSnapshot, type SavePresses, type TreatmentDraft } from './treatment-save';
import { settle } from '../../core/kit/save';

export const LIST_OFFER_MS = 350;
const FILLED = 'fromlist';

/** A treatment named in a note or a health entry, to be recorded as one. */
export interface FromNote {
  hint: TreatmentMatch;
  date: string;
  text: string;
  /** The note's or health entry's event id, offered to be taken off after saving. */
  fromEvent?: string;
}

const BOXES = ['tName', 'tActive', 'tDose', 'tRoute', 'tMeat', 'tMilk', 'tEgg', 'tVet', 'tHDays', 'tHWait'] as const;
const WITHDRAWAL_BOXES = ['tMeat', 'tMilk', 'tEgg', 'tHDays', 'tHWait'];

function input(box: ParentNode, id: string): HTMLInputElement | null {
  return $<HTMLInputElement>(`#${id}`, box);
}

function value(box: ParentNode, id: string): string {
  return input(box, id)?.value ?? '';
}

function setBox(box: ParentNode, id: string, text: string, shade = false): void {
  const el = input(box, id);
  if (!el) return;
  el.value = text;
  el.classList.toggle(FILLED, shade && text !== '');
}

const numberText = (n: number | null | undefined): string => (typeof n === 'number' ? String(n) : '');

/** The dose of the animal's latest treatment with a product of this name (case ignored). */
function lastDose(unit: Unit, name: string): string {
  const wanted = name.trim().toLowerCase();
  let best: { date: string; dose: string } | null = null;
  for (const t of treatmentsOf(appState, unit.uid)) {
    if (String(t.product).trim().toLowerCase() !== wanted) continue;
    if (!best || String(t.date) >= best.date) best = { date: String(t.date), dose: String(t.dose ?? '') };
  }
  return best?.dose ?? '';
}

function workOutDose(unit: Unit, p: MyProduct, today: string): WorkedDose | null {
  if (!appState.farm.doseCalc || !p.rate) return null;
  const weights = weightsOf(appState, unit.uid);
  const last = weights[weights.length - 1];
  const result = doseFor(p.rate, last?.kg ?? null, last?.date ?? null, today, lastDose(unit, p.name), appState.farm.units === 'metric');
  return result ? { result, weighed: last?.date ?? null } : null;
}

interface FormState {
  pick: Pick;
  snapshot: ProductSnapshot | null;
  presses: SavePresses;
}

function fillFromProduct(box: HTMLElement, unit: Unit, p: MyProduct, today: string): { snapshot: ProductSnapshot; worked: WorkedDose | null } {
  const worked = workOutDose(unit, p, today);
  const amount = worked?.result.amount ?? null;
  const dose = amount !== null ? worked!.result.text : p.dose;
  setBox(box, 'tName', p.name, true);
  setBox(box, 'tActive', p.active, true);
  setBox(box, 'tRoute', p.route, true);
  setBox(box, 'tDose', dose, true);
  setBox(box, 'tMeat', numberText(p.meat_days), true);
  setBox(box, 'tMilk', numberText(p.milk_hours), true);
  setBox(box, 'tEgg', numberText(p.egg_days), true);
  setBox(box, 'tVet', p.vet, true);
  return {
    snapshot: {
      dose: value(box, 'tDose'), worked: amount !== null, meat: value(box, 'tMeat'), milk: value(box, 'tMilk'),
      egg: value(box, 'tEgg'), vet: value(box, 'tVet'),
    },
    worked,
  };
}

function fillFromLabel(box: HTMLElement, unit: Unit, pick: Extract<Pick, { kind: 'label' }>): void {
  const fill = labelFill(pick.row, unit.species);
  setBox(box, 'tName', fill.name);
  setBox(box, 'tActive', fill.active);
  setBox(box, 'tRoute', fill.route);
  setBox(box, 'tMeat', fill.meat_days);
  setBox(box, 'tMilk', fill.milk_hours);
  setBox(box, 'tEgg', fill.egg_days);
  if (fill.hive) {
    setBox(box, 'tHDays', fill.hive.days);
    setBox(box, 'tHWait', fill.hive.wait_after);
    const supers = input(box, 'tSupers');
    if (supers) supers.checked = fill.hive.supers;
  }
}

/** Fills the boxes for a change of the picker and redraws the label box. */
function applyPick(box: HTMLElement, unit: Unit, form: FormState, noteLine: string, today: string): void {
  for (const id of BOXES) input(box, id)?.classList.remove(FILLED);
  form.snapshot = null;
  form.pick = readPick(appState, $<HTMLSelectElement>('#tPick', box)?.value ?? '');
  form.presses.fdaShown = false;
  const fda = $('#tFda', box);
  if (fda) fda.innerHTML = '';
  let worked: WorkedDose | null = null;
  const pick = form.pick;
  if (pick.kind === 'mine') ({ snapshot: form.snapshot, worked } = fillFromProduct(box, unit, pick.product, today));
  if (pick.kind === 'label') fillFromLabel(box, unit, pick);
  const drop = $('#tDrop', box);
  if (drop) drop.hidden = pick.kind !== 'mine';
  const label = $('#tLabel', box);
  if (label) {
    const inner = labelBoxHtml(pick, unit, worked, today);
    label.innerHTML = noteLine + (noteLine && inner ? '<br>' : '') + inner;
    for (const link of $$<HTMLAnchorElement>('a[data-ext]', label)) {
      link.addEventListener('click', (event) => {
        event.preventDefault();
        settle(openWebLink(link.getAttribute('href') ?? ''));
      });
    }
  }
  const vet = $('#tVetL', box);
  const extraFood = isFoodSpecies(unit.species) && pick.kind !== 'none' && !labeledPick(pick, unit.species);
  if (vet) vet.hidden = !(extraFood || (pick.kind === 'mine' && pick.product.vet !== ''));
}

function readDraft(box: HTMLElement, form: FormState, tid: string, date: string): TreatmentDraft {
  const tick = (id: string): boolean => input(box, id)?.checked ?? false;
  const birdsTick = input(box, 'tEgg') !== null;
  return {
    tid, date, pick: form.pick,
    name: value(box, 'tName'), active: value(box, 'tActive'), reason: value(box, 'tReason'), dose: value(box, 'tDose'),
    route: value(box, 'tRoute'), meat: value(box, 'tMeat'), milk: value(box, 'tMilk'), egg: value(box, 'tEgg'),
    hiveDays: value(box, 'tHDays'), hiveWait: value(box, 'tHWait'), supers: tick('tSupers'),
    vet: value(box, 'tVet'), why: value(box, 'tWhy'), note: value(box, 'tNote'), cost: value(box, 'tCost'),
    notMilk: !birdsTick && tick('tNot'), notLay: birdsTick && tick('tNot'),
    snapshot: form.snapshot,
  };
}

/** "Saved - meat hold until Dec 20, …" or "Treatment saved". */
export function treatmentSavedToast(uid: string, today: string): string {
  const holds = activeWithdrawals(appState, uid, today);
  return holds.length ? 'Saved - ' + holds.map((h) => `${h.kind} hold until ${shortDate(h.until, today)}`).join(', ') : 'Treatment saved';
}

function afterSave(draft: TreatmentDraft, unit: Unit, today: string): void {
  const offer = listOffer(appState, draft, unit, today);
  if (offer.kind === 'add') {
    setTimeout(() => productForm(undefined, offer.prefill, true), LIST_OFFER_MS);
  } else if (offer.kind === 'separate') {
    const sp = offer.prefill.species?.[0] ?? unit.species;
    const here = medicineSpeciesLabel(sp);
    const name = offer.product.name;
    setTimeout(async () => {
      const yes = await ask(`${name} for ${here}?`,
        `${name} is on your list for ${offer.product.species.map(medicineSpeciesLabel).join(', ')}. Save a separate ${name} for ${here} with the numbers you used this time?`,
        'Yes, add it');
      if (yes) productForm(undefined, offer.prefill, true);
    }, LIST_OFFER_MS);
  } else if (offer.kind === 'keep') {
    if (offer.now) settle(saveNow([offer.now]));
    const changed = offer.changed;
    if (changed) {
      setTimeout(async () => {
        const yes = await ask('Keep these on your list?',
          `You changed ${offer.product.name} this time. Save these values on your list for next time?`, 'Save them');
        if (yes) await saveNow([changed], { toast: 'Your list is updated' });
      }, LIST_OFFER_MS);
    }
  }
}

/** Picks what a note names: the first farm product whose option matches, else the first other option, else "Other". */
function pickFromNote(box: HTMLElement, hint: TreatmentMatch): void {
  const select = $<HTMLSelectElement>('#tPick', box);
  if (!select) return;
  const options = [...select.options].filter((o) => o.value !== '' && o.value !== OTHER_VALUE);
  const mine = options.filter((o) => o.value.startsWith('my:'));
  const rest = options.filter((o) => !o.value.startsWith('my:'));
  const found = mine.find((o) => hint.re.test(o.text)) ?? rest.find((o) => hint.re.test(o.text));
  select.value = found ? found.value : OTHER_VALUE;
}

/** Opens the treatment dialog for the unit, optionally from a note that names a treatment. */
export function treatmentForm(unit: Unit, fromNote?: FromNote): HTMLElement {
  const today = localToday();
  const tid = newId();
  const form: FormState = { pick: { kind: 'none' }, snapshot: null, presses: { reminded: false, fdaShown: false, fdaTicked: false } };
  const noteLine = fromNote
    ? `<b>From the note:</b> “${esc(fromNote.text.slice(0, 200))}” - check the product, dose and withdrawal, then Save.`
    : '';
  const box = modal(`Treatment - ${unitName(unit)}`, treatmentFormBody(appState, unit, today), async (root) => {
    const date = readPastDate(root, '#tDate');
    if (!date) return false;
    form.presses.fdaTicked = input(root, 'tFdaOk')?.checked ?? false;
    const draft = readDraft(root, form, tid, date);
    const step = treatmentSaveStep(draft, unit, form.presses);
    if (step.step === 'reminder') {
      form.presses.reminded = true;
      const remind = $('#tRemind', root);
      if (remind) remind.hidden = false;
      const save = $('#mSave', root);
      if (save) save.textContent = 'Yes - Save';
      return false;
    }
    if (step.step === 'fda') {
      form.presses.fdaShown = true;
      const fda = $('#tFda', root);
      if (fda) {
        fda.innerHTML = warnLine(esc(`On the FDA list of drugs prohibited for extra-label use in food animals (21 CFR 530.41): ${step.groups.join(', ')}. Use only as the label directs, or as your vet directs.`), 'fda') +
          `<label class="chk"><input type="checkbox" id="tFdaOk"> I've read this - save anyway</label>`;
      }
      return false;
    }
    if (step.step === 'alert') {
      if (step.show === 'notMilk' || step.show === 'notLay') {
        const not = $('#tNotL', root);
        if (not) not.hidden = false;
      }
      if (step.show === 'why') {
        const why = $('#tWhyL', root);
        if (why) why.hidden = false;
      }
      return refuse(root, step.text);
    }
    await appendEvents(...step.records);
    if (fromNote?.fromEvent) {
      const old = fromNote.text.slice(0, 60);
      if (await ask('The old note', `Take the old note ("${old}") off? The treatment has it now - its words are in the treatment's note.`, 'Take it off')) {
        await saveNow([recVoid({ id: fromNote.fromEvent })]);
      }
    }
    toast(treatmentSavedToast(unit.uid, today));
    afterSave(draft, unit, today);
    return true;
  });
  const redraw = (): void => applyPick(box, unit, form, noteLine, today);
  $('#tPick', box)?.addEventListener('change', redraw);
  for (const id of BOXES) {
    input(box, id)?.addEventListener('input', () => {
      input(box, id)?.classList.remove(FILLED);
      if (WITHDRAWAL_BOXES.includes(id)) {
        const why = $('#tWhyL', box);
        if (why) why.hidden = false;
      }
    });
  }
  $('#tDrop', box)?.addEventListener('click', async () => {
    if (form.pick.kind !== 'mine') return;
    const p = form.pick.product;
    if (!(await ask('Take it off your list?', `Take "${p.name}" off your farm's product list? Treatments already saved with it stay as they are.`, 'Take it off'))) return;
    if (!(await saveNow([myprodSet({ id: p.id, removed: true })], { toast: `${p.name} is off your list` }))) return;
    const select = $<HTMLSelectElement>('#tPick', box);
    if (select) {
      [...select.options].find((o) => o.value === `my:${p.id}`)?.remove();
      select.value = '';
    }
    redraw();
  });
  if (fromNote) {
    pickFromNote(box, fromNote.hint);
    redraw();
    if (form.pick.kind === 'other') setBox(box, 'tName', fromNote.hint.product);
    if (fromNote.date) setBox(box, 'tDate', usDate(fromNote.date));
    if (!value(box, 'tDose') && fromNote.hint.dose) setBox(box, 'tDose', fromNote.hint.dose);
    setBox(box, 'tNote', `From the note: "${fromNote.text.slice(0, 160)}"`);
  } else {
    redraw();
  }
  return box;
}
