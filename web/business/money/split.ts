// One bill shared between several children's projects, to the cent.
import { centsOf } from '../../shared/money/cents';
import { SIGNED_MONEY, typedOrNull } from '../../shared/typed-number';

/** Whole cents shared evenly: each gets the floor, the first ones a cent more until it adds up. */
export function evenShares(amountCents: number, n: number): number[] {
  if (n <= 0) return [];
  const each = Math.floor(amountCents / n);
  const left = amountCents - each * n;
  return Array.from({ length: n }, (_, i) => each + (i < left ? 1 : 0));
}

/** A typed amount or share in whole cents ("$" and thousands commas allowed), rounded to the cent; null when blank or unreadable. */
export function typedCents(text: string): number | null {
  const n = typedOrNull(text, SIGNED_MONEY);
  return n === null ? null : centsOf(n);
}

/** The shares add up when they differ from the amount by less than a cent. */
export function sharesAddUp(amountCents: number, shareCents: readonly number[]): boolean {
  return shareCents.reduce((s, c) => s + c, 0) === amountCents;
}

/** The amount of a share of a quantity: how many × share ÷ amount, to two decimals. */
export function shareQuantity(qty: number, shareCents: number, amountCents: number): number {
  return Math.round((qty * shareCents * 100) / amountCents) / 100;
}
