// The inbreeding coefficient by Wright's path method.
import type { AppState } from '../../core/state/app-state';
import { perState } from '../../core/state/per-state';
import { ancestorPaths, type AncestorPath } from './paths';
import { damOf, sireOf } from './parents';

export const DEFAULT_GENERATIONS = 6;

export interface InbreedingResult {
  /** As a fraction; 0 for none. Not capped. */
  coi: number;
  /** The common ancestors that contributed, in the order first found. */
  common: string[];
}

/** Coefficients already worked out, per state: "<uid>|<generations>" -> coefficient. */
const coefficients = perState(() => new Map<string, number>());

function sharesAnimal(p: AncestorPath, q: AncestorPath): boolean {
  const inner = new Set(p.slice(0, -1));
  for (let i = 0; i < q.length - 1; i++) if (inner.has(q[i]!)) return true;
  return false;
}

/** The coefficient of the young of sire and dam, over g generations of each one's pedigree. */
export function pairingInbreeding(
  state: AppState, sire: string | null | undefined, dam: string | null | undefined, g = DEFAULT_GENERATIONS,
): InbreedingResult {
  if (!sire || !dam) return { coi: 0, common: [] };
  const damPathsByEnd = new Map<string, AncestorPath[]>();
  for (const q of ancestorPaths(state, dam, g)) {
    const end = q[q.length - 1]!;
    const list = damPathsByEnd.get(end);
    if (list) list.push(q);
    else damPathsByEnd.set(end, [q]);
  }
  let coi = 0;
  const common: string[] = [];
  for (const p of ancestorPaths(state, sire, g)) {
    const ancestor = p[p.length - 1]!;
    for (const q of damPathsByEnd.get(ancestor) ?? []) {
      if (sharesAnimal(p, q)) continue;
      coi += 0.5 ** (p.length - 1 + (q.length - 1) + 1) * (1 + inbreedingOf(state, ancestor, g - 1));
      if (!common.includes(ancestor)) common.push(ancestor);
    }
  }
  return { coi, common };
}

/** The animal's own coefficient: that of the pairing of its sire and dam; 0 without both. */
export function inbreedingOf(state: AppState, uid: string, g = DEFAULT_GENERATIONS): number {
  if (!(g > 0)) return 0;
  const memo = coefficients(state);
  const key = `${uid}|${g}`;
  const known = memo.get(key);
  if (known !== undefined) return known;
  const unit = state.units.get(uid);
  const coi = unit ? pairingInbreeding(state, sireOf(unit), damOf(unit), g).coi : 0;
  memo.set(key, coi);
  return coi;
}
