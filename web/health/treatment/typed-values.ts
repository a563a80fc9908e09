// Numbers typed into the treatment form: plain decimals only, so "1e3" or "0x10" is refused
// instead of read as a thousand or sixteen.
import { typedNumber } from '../../core/state/typed-number';

/** A withdrawal or hive box: null when blank, its number, or NaN when it isn't a plain decimal. */
export function boxNumber(text: string): number | null {
  return typedNumber(text);
}

/** The cost with "$" and thousands commas removed: null when blank, else its number or NaN. */
export function costAmount(text: string): number | null {
  return typedNumber(String(text ?? '').replace(/[$,]/g, ''));
}
