// Amounts typed into the feed dialogs (pounds or kilograms, bags, a bag's size, a head's share).
import { AMOUNT, typedNumber } from '../../shared/typed-number';

/** The typed amount; NaN when blank or refused, so that a test of "above 0" fails for both. */
export function feedAmount(text: string): number {
  return typedNumber(text, AMOUNT) ?? Number.NaN;
}
