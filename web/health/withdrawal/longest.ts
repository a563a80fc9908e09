// The longest withdrawal times among several versions of one treatment, so a
// fix that replaces them all never shortens a hold.
import { readWithdrawalAmount, readHiveRule, type VersionFields } from './withdrawal-values';

const TIMES = ['meat_days', 'milk_hours', 'egg_days'] as const;

function hiveLength(value: unknown): number {
  const rule = readHiveRule(value);
  if (rule === null || rule === 'unreadable' || rule.supers) return -1;
  const days = typeof rule.days === 'number' ? rule.days : 0;
  const wait = typeof rule.waitAfter === 'number' ? rule.waitAfter : 0;
  return days + wait;
}

/** For each time, the stored value of the version that holds longest (an unreadable one stays, to keep its warning). */
export function longestWithdrawals(versions: readonly VersionFields[]): VersionFields {
  const out: VersionFields = {};
  for (const key of TIMES) {
    let best: { value: unknown; n: number } | null = null;
    let unreadable: unknown;
    for (const v of versions) {
      const n = readWithdrawalAmount(v[key]);
      if (n === 'unreadable') unreadable ??= v[key];
      else if (n !== null && (best === null || n > best.n)) best = { value: v[key], n };
    }
    if (unreadable !== undefined) out[key] = unreadable;
    else if (best !== null) out[key] = best.value;
  }
  let honey: { value: unknown; n: number } | null = null;
  for (const v of versions) {
    const n = hiveLength(v.honey);
    if (v.honey !== undefined && v.honey !== null && (honey === null || n > honey.n)) honey = { value: v.honey, n };
  }
  if (honey !== null) out.honey = honey.value;
  return out;
}
