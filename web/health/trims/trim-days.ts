// Trim intervals as typed into the trim dialog and the settings card.
import { TRIM_DAYS_MAX, TRIM_DAYS_MIN } from './trim-rules';

/** The dialog's box: blank is null; a number is rounded and held between 7 and 730. */
export function typedTrimDays(text: string): number | null {
  const t = String(text ?? '').trim();
  if (t === '') return null;
  const n = Math.round(Number(t));
  if (!Number.isFinite(n)) return null;
  return Math.min(TRIM_DAYS_MAX, Math.max(TRIM_DAYS_MIN, n));
}

/** A settings box: a rounded number in 7..730 is kept; anything else removes the species' entry. */
export function farmTrimDays(text: string): number | null {
  const t = String(text ?? '').trim();
  if (t === '') return null;
  const n = Math.round(Number(t));
  return Number.isFinite(n) && n >= TRIM_DAYS_MIN && n <= TRIM_DAYS_MAX ? n : null;
}
