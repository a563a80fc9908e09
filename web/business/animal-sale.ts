// An animal's sale: the price and buyer fields of the status dialog, and the income entry they make.
import { $ } from '../core/kit/dom';
import { esc } from '../core/kit/escape';
import type { NewRecord } from '../core/log/new-record';
import { moneySet } from '../core/records/money/money-entries';
import type { Unit } from '../core/state/unit-types';
import { centsOf, fromCents } from './money/cents';

/** "Sold for ($)" and "Buyer" in one row; a group's price is for all of them. */
export function saleFieldsHtml(unit: Pick<Unit, 'kind'>): string {
  const placeholder = unit.kind === 'group' ? ' placeholder="All of them"' : '';
  return '<div class="row2">' +
    `<label>Sold for ($)<input type="text" id="fPrice" inputmode="decimal"${placeholder}></label>` +
    '<label>Buyer<input type="text" id="fBuyer"></label></div>';
}

export interface SaleTyped {
  price: string;
  buyer: string;
}

/** The two fields as typed under the root ("" without them). */
export function readSaleFields(root: ParentNode): SaleTyped {
  return {
    price: $<HTMLInputElement>('#fPrice', root)?.value ?? '',
    buyer: ($<HTMLInputElement>('#fBuyer', root)?.value ?? '').trim(),
  };
}

/**
 * The income entry of a sale under a new id, or null when the price is not above 0. Its note is
 * "Buyer: <buyer>" and the caller's note, joined by " - " (either may be absent).
 */
export function saleEvent(
  unit: Pick<Unit, 'uid' | 'owner'>, date: string, typed: SaleTyped, note: string, mid: string,
): NewRecord | null {
  const cents = centsOf(typed.price);
  if (cents === null || !(cents > 0)) return null;
  const words = [typed.buyer ? `Buyer: ${typed.buyer}` : '', note].filter((w) => w !== '').join(' - ');
  return moneySet({
    mid, pid: unit.owner ?? null, date, kind: 'income', category: 'animal sale', amount: fromCents(cents),
    uid: unit.uid, note: words, src: 'sale',
  });
}

/** The sale entry the status dialog's fields ask for, or null (see `saleEvent`). */
export function recordSale(
  unit: Pick<Unit, 'uid' | 'owner'>, date: string, root: ParentNode, note: string, newId: () => string,
): NewRecord | null {
  return saleEvent(unit, date, readSaleFields(root), note, newId());
}
