// The dialog of one of the farm's own products: name, species, dose, rate, withdrawals, vet.
import { localToday } from '../../core/dates';
import { $, $$ } from '../../core/kit/dom';
import { esc } from '../../core/kit/escape';
import { closeModalRender, modal } from '../../core/kit/modal';
import { toast } from '../../core/kit/toast';
import { myprodSet } from '../../core/records/health/my-products';
import type { AppState } from '../../core/state/app-state';
import type { DoseRate, MyProduct } from '../../core/state/types/health';
import { appendEvents, appState, newId } from '../../core/store/records';
import { DOSE_UNITS } from '../dose/dose-units';
import { medicineSpeciesLabel } from './species-label';
import { AMOUNT, DAYS, typedNumber } from '../../shared/typed-number';

const COMMON_SPECIES = ['goat', 'sheep', 'cattle', 'swine', 'poultry', 'rabbit'];
const COPY_DELAY_MS = 200;

export const NO_NAME = "Type the product's name";
export const BAD_PRODUCT_WITHDRAWAL = 'Withdrawals are numbers (or leave them blank)';
export const BAD_RATE = 'Rate: type both numbers (like 3 mL per 100 lb), or leave both blank';

/** The chips offered: the farm's animals' species, the product's own, then the common ones. */
function chipSpecies(state: AppState, own: readonly string[]): string[] {
  const found: string[] = [];
  for (const unit of state.units.values()) if (!unit.removedAt && unit.kind !== 'eggs') found.push(unit.species);
  return [...new Set([...found, ...own, ...COMMON_SPECIES])].filter((sp) => sp !== '');
}

function numberBox(n: number | null | undefined): string {
  return typeof n === 'number' ? String(n) : '';
}

function options(values: readonly string[], chosen: string): string {
  const list = values.includes(chosen) ? values : [...values, chosen];
  return list.map((v) => `<option${v === chosen ? ' selected' : ''}>${esc(v)}</option>`).join('');
}

export function productFormBody(state: AppState, p: Partial<MyProduct>, existing: boolean, add: boolean): string {
  const own = p.species ?? [];
  const chips = chipSpecies(state, own)
    .map((sp) => `<button type="button" class="chip${own.includes(sp) ? ' on' : ''}" data-sp="${esc(sp)}">${esc(medicineSpeciesLabel(sp))}</button>`)
    .join(' ');
  const rate = p.rate ?? null;
  const perUnit = rate?.perUnit ?? (state.farm.units === 'metric' ? 'kg' : 'lb');
  return (
    (add ? `<p class="muted">Keep what you just typed, so next time you pick it and it's all filled in - marked as yours.</p>` : '') +
    `<label>Product name<input id="mpName" type="text" value="${esc(p.name)}"></label>` +
    `<label>Active ingredient<input id="mpActive" type="text" value="${esc(p.active)}"></label>` +
    `<p class="muted">For</p><p id="mpFor">${chips}</p>` +
    `<div class="row2"><label>Dose (Your words)<input id="mpDose" type="text" placeholder="E.g. 3 mL per 100 lb" value="${esc(p.dose)}"></label>` +
    `<label>Route<input id="mpRoute" type="text" placeholder="Oral / SC / IM…" value="${esc(p.route)}"></label></div>` +
    `<div class="warn ratebox" id="mpRate"><b>Rate - to work out doses from weight (Optional)</b><div class="bar">` +
    `<input id="mpAmt" type="text" inputmode="decimal" placeholder="Amount" value="${esc(numberBox(rate?.amt))}">` +
    `<select id="mpUnit">${options(DOSE_UNITS, rate?.unit ?? 'mL')}</select> per ` +
    `<input id="mpPer" type="text" inputmode="decimal" placeholder="Per" value="${esc(numberBox(rate?.per))}">` +
    `<select id="mpPerUnit">${options(['lb', 'kg'], perUnit)}</select></div>` +
    `<p class="muted">${state.farm.doseCalc
      ? "Barnlow multiplies this by the animal's latest weight and shows the math."
      : 'Used when Settings › Medicine › Work out doses from my rates is on.'}</p></div>` +
    `<div class="row3"><label>Meat withdrawal (Days)<input id="mpMeat" type="text" inputmode="decimal" value="${esc(numberBox(p.meat_days))}"></label>` +
    `<label>Milk withdrawal (Hours)<input id="mpMilk" type="text" inputmode="decimal" value="${esc(numberBox(p.milk_hours))}"></label>` +
    `<label>Egg withdrawal (Days)<input id="mpEgg" type="text" inputmode="decimal" value="${esc(numberBox(p.egg_days))}"></label></div>` +
    `<label>Vet (For extra-label use)<input id="mpVet" type="text" value="${esc(p.vet)}"></label>` +
    `<label>Notes<textarea id="mpNote" rows="2" placeholder="E.g. keep in the fridge, shake well">${esc(p.note)}</textarea></label>` +
    `<p class="muted">These are your numbers - from the label or your vet. Barnlow keeps them and fills them in; it doesn't check or suggest them.</p>` +
    (existing
      ? `<p><button class="mini" id="mpCopy" type="button">⧉ Copy for another kind of animal</button> <span class="muted">Same product, its own dose and withdrawals</span></p>`
      : '')
  );
}

function boxText(box: HTMLElement, id: string): string {
  return $<HTMLInputElement>(`#${id}`, box)?.value ?? '';
}

type Read = { ok: true; rate: DoseRate | null; meat: number | null; milk: number | null; egg: number | null } | { ok: false; message: string };

/** The typed numbers, or the message that refuses them. */
function readNumbers(box: HTMLElement): Read {
  const [meat, milk, egg] = ['mpMeat', 'mpMilk', 'mpEgg'].map((id) => typedNumber(boxText(box, id), DAYS));
  if ([meat, milk, egg].some((n) => n !== null && Number.isNaN(n))) return { ok: false, message: BAD_PRODUCT_WITHDRAWAL };
  const amt = typedNumber(boxText(box, 'mpAmt'), AMOUNT);
  const per = typedNumber(boxText(box, 'mpPer'), AMOUNT);
  let rate: DoseRate | null = null;
  if (amt !== null || per !== null) {
    if (!(amt! > 0) || !(per! > 0)) return { ok: false, message: BAD_RATE };
    rate = { amt: amt!, unit: boxText(box, 'mpUnit') || 'mL', per: per!, perUnit: boxText(box, 'mpPerUnit') === 'kg' ? 'kg' : 'lb' };
  }
  return { ok: true, rate, meat: meat ?? null, milk: milk ?? null, egg: egg ?? null };
}

/**
 * Opens the product dialog. The values shown are the prefill overlaid by the existing product;
 * add mode keeps what was just typed in a treatment.
 */
export function productForm(existing?: MyProduct, prefill: Partial<MyProduct> = {}, add = false): HTMLElement {
  const state = appState;
  const p: Partial<MyProduct> = { ...prefill, ...(existing ?? {}) };
  const title = add ? `Add ${p.name ?? ''} to your list?` : existing ? `Your product - ${existing.name}` : 'Add a product to your list';
  const box = modal(
    title,
    productFormBody(state, p, !!existing, add),
    async (form) => {
      const name = boxText(form, 'mpName').trim();
      if (!name) {
        toast(NO_NAME);
        return false;
      }
      const read = readNumbers(form);
      if (!read.ok) {
        toast(read.message);
        return false;
      }
      await appendEvents(myprodSet({
        id: existing?.id ?? newId(),
        name,
        active: boxText(form, 'mpActive').trim().toLowerCase(),
        route: boxText(form, 'mpRoute').trim(),
        dose: boxText(form, 'mpDose').trim(),
        rate: read.rate,
        meat_days: read.meat,
        milk_hours: read.milk,
        egg_days: read.egg,
        vet: boxText(form, 'mpVet').trim(),
        note: boxText(form, 'mpNote').trim(),
        entered: localToday(),
        species: $$<HTMLElement>('#mpFor .chip.on', form).map((chip) => chip.dataset.sp ?? ''),
        speciesSet: true,
      }));
      toast(existing ? 'Saved' : `${name} is on your list`);
      return true;
    },
    add ? 'Add it' : 'Save',
  );
  for (const chip of $$<HTMLElement>('#mpFor .chip', box)) chip.addEventListener('click', () => chip.classList.toggle('on'));
  $('#mpCopy', box)?.addEventListener('click', () => {
    closeModalRender();
    const { id: _id, entered: _entered, ...values } = p;
    setTimeout(() => productForm(undefined, { ...values, species: [] }), COPY_DELAY_MS);
  });
  return box;
}
