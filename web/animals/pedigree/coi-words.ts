// The three inbreeding classes and how a coefficient is written.

/** 2 from 12.5%, 1 from 6.25%, else 0; on the fraction, before any rounding. */
export function coiClass(coi: number): 0 | 1 | 2 {
  if (coi >= 0.125) return 2;
  if (coi >= 0.0625) return 1;
  return 0;
}

/** 0.0625 reads "6.3%", 0 reads "0.0%". */
export function coiPercent(coi: number): string {
  return `${((Number.isFinite(coi) ? coi : 0) * 100).toFixed(1)}%`;
}
