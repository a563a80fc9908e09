// What a treatment's fix tells the family about its withdrawal times: a fix keeps the longest
// hold of the versions it replaces, so a lowered time is not taken.
import type { EventData } from '../../core/log/event';
import { readWithdrawalAmount } from './withdrawal-values';

export const SHORTEN_NOTE =
  'A fix never shortens a hold; to shorten it, remove this treatment (✕) and record it again with the right withdrawal.';

const TIMES = ['meat_days', 'milk_hours', 'egg_days', 'honey'] as const;

function amount(value: unknown): number | null {
  const n = readWithdrawalAmount(value);
  return typeof n === 'number' ? n : null;
}

/** The toast when a typed withdrawal was shorter than the one kept; null when every time was kept as typed. */
export function keptHoldToast(typed: EventData, written: EventData): string | null {
  const lowered = TIMES.some((key) => {
    if (key === 'honey') return JSON.stringify(typed.honey ?? null) !== JSON.stringify(written.honey ?? null);
    const was = amount(typed[key]);
    const kept = amount(written[key]);
    return kept !== null && (was === null || was < kept);
  });
  return lowered ? 'Fixed - the longer withdrawal is kept (A fix never shortens a hold)' : null;
}
