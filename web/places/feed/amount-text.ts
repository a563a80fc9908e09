// An amount of feed as the card and the board show it.
import { numText } from '../numbers';

/** "1,234 lb", with " (7.8 bags)" when a bag size is given. */
export function amountText(amount: number, unit: string, bagSize?: number | null): string {
  const whole = Math.round(amount).toLocaleString();
  const bags = bagSize && bagSize > 0 ? ` (${numText(amount / bagSize, 1)} bags)` : '';
  return `${whole} ${unit}${bags}`;
}
