// Money that follows from other records without typing: an animal's sale and a treatment's cost.
import type { NewRecord } from '../../core/log/new-record';
import { moneySet } from '../../core/records/money/money-entries';
import { newId } from '../../core/store/records';
import type { Unit } from '../../core/state/unit-types';
import { typedDollars } from '../../animals/money/price-paid';


/** The "Sold for" and "Buyer" fields of the status form. */
export function saleFieldsHtml(unit: Pick<Unit, 'kind'>): string {
  const all = unit.kind === 'group' ? ' placeholder="All of them"' : '';
  return `<div class="row2"><label>Sold for ($)<input id="fPrice" inputmode="decimal"${all}></label>` +
    `<label>Buyer<input id="fBuyer" maxlength="120"></label></div>`;
}

/** The sale entry of a typed price and buyer, or null when the price is not above 0. */
export function saleEvent(unit: Pick<Unit, 'uid' | 'owner'>, date: string, price: string, buyer: string, note: string, mid: string): NewRecord | null {
  const amount = typedDollars(price);
  if (!(amount > 0)) return null;
  const words = [buyer.trim() ? `Buyer: ${buyer.trim()}` : '', note.trim()].filter(Boolean).join(' - ');
  return moneySet({
    mid, pid: unit.owner ?? null, date, kind: 'income', category: 'animal sale', amount, uid: unit.uid, note: words, src: 'sale',
  });
}

/**
 * Reads the sale fields under `root` and gives the sale entry for the caller's batch, or null when
 * no price above 0 was typed.
 */
export function recordSale(unit: Pick<Unit, 'uid' | 'owner'>, date: string, root: ParentNode, note: string, mid: string = newId()): NewRecord | null {
  const read = (id: string): string => (root.querySelector<HTMLInputElement>(`#${id}`)?.value ?? '');
  return saleEvent(unit, date, read('fPrice'), read('fBuyer'), note, mid);
}

/** The vet entry of a treatment's typed cost, under "treat-<treatment id>"; null when no cost above 0. */
export function treatmentCostEvent(unit: Pick<Unit, 'uid' | 'owner'>, tid: string, date: string, cost: string, note: string): NewRecord | null {
  const amount = typedDollars(cost);
  if (!(amount > 0)) return null;
  return moneySet({
    mid: `treat-${tid}`, pid: unit.owner ?? null, date, kind: 'expense', category: 'vet / medicine', amount, uid: unit.uid,
    note, src: 'treat',
  });
}

