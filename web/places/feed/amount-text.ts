// An amount of feed as the card and the board show it.
import { numText } from '../numbers';
import type { PackWord } from './pack-word';

/** "1,234 lb", with " (7.8 bags)" (or bales) when a bag size is given. */
export function amountText(amount: number, unit: string, bagSize?: number | null, pack: PackWord = 'bag'): string {
  const whole = Math.round(amount).toLocaleString();
  const bags = bagSize && bagSize > 0 ? ` (${numText(amount / bagSize, 1)} ${pack}s)` : '';
  return `${whole} ${unit}${bags}`;
}
