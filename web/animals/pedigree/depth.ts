// How many generations of an animal's pedigree are known.
import type { AppState } from '../../core/state/app-state';
import { perState } from '../../core/state/per-state';
import { parentsOf } from './parents';

/** Depths already worked out, per state. */
const depths = perState(() => new Map<string, number>());

interface Frame {
  uid: string;
  parents: string[];
  next: number;
}

/**
 * The known generations above the animal: the longest line of parent links, a link to an id that is
 * not among the units counting as one generation; 0 for an unknown animal. Each animal is worked out
 * once per state, so shared ancestors cost nothing more. An animal met again on the line being
 * followed (a loop in faulty links) counts 0 there.
 */
export function pedigreeDepth(state: AppState, uid: string): number {
  if (!state.units.has(uid)) return 0;
  const memo = depths(state);
  const known = memo.get(uid);
  if (known !== undefined) return known;
  const onLine = new Set<string>();
  const stack: Frame[] = [];
  const enter = (id: string): void => {
    onLine.add(id);
    stack.push({ uid: id, parents: parentsOf(state.units.get(id)), next: 0 });
  };
  enter(uid);
  while (stack.length > 0) {
    const top = stack[stack.length - 1]!;
    if (top.next < top.parents.length) {
      const parent = top.parents[top.next++]!;
      if (state.units.has(parent) && !onLine.has(parent) && !memo.has(parent)) enter(parent);
      continue;
    }
    let depth = 0;
    for (const parent of top.parents) {
      const above = onLine.has(parent) ? 0 : (memo.get(parent) ?? 0);
      depth = Math.max(depth, 1 + above);
    }
    memo.set(top.uid, depth);
    onLine.delete(top.uid);
    stack.pop();
  }
  return memo.get(uid) ?? 0;
}
