// Reading the horse forms' fields: dates told with the horse date help, amounts in dollars.
import { centsOf, fromCents } from '../../shared/money/cents';
import { badDate, val } from '../../core/kit/date-fields';
import { refusal, type Refusal } from '../../core/kit/refusal';
import { HORSE_DATE_HELP } from './horse-words';
import { MONEY, typedNumber } from '../../shared/typed-number';

/** A date field's date; "" when blank; the refusal of the field when it can't be read (or is blank and required). */
export function readHorseDate(box: ParentNode, selector: string, required = true): string | Refusal {
  const date = val(box, selector);
  if (badDate(box, selector) || (required && !date)) return refusal(HORSE_DATE_HELP, selector);
  return date;
}

/** An amount of dollars to the cent; null when blank, NaN when it is no amount. */
export function readAmount(typed: string): number | null {
  const n = typedNumber(typed, MONEY);
  if (n === null || Number.isNaN(n)) return n;
  return fromCents(centsOf(n) ?? 0);
}

/** The checked boxes' values under a selector. */
export function checkedValues(box: ParentNode, selector: string): string[] {
  return [...box.querySelectorAll<HTMLInputElement>(selector)].filter((b) => b.checked).map((b) => b.value);
}
