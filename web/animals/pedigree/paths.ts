// Every line from an animal up to its ancestors.
import type { AppState } from '../../core/state/app-state';
import { parentsOf } from './parents';

/** A list of ids from the animal itself upward, one parent link a step. */
export type AncestorPath = readonly string[];

/**
 * Every path from the animal upward of at most g generations, its own one-element path first,
 * depth first, sire before dam. A path never takes an animal twice, so loops in faulty links end;
 * an id that is not among the units ends its path as an ancestor without parents.
 */
export function ancestorPaths(state: AppState, uid: string, g: number): AncestorPath[] {
  const out: AncestorPath[] = [];
  if (!uid) return out;
  const walk = (path: string[]): void => {
    out.push(path);
    if (path.length > g) return;
    for (const parent of parentsOf(state.units.get(path[path.length - 1]!))) {
      if (!path.includes(parent)) walk([...path, parent]);
    }
  };
  walk([uid]);
  return out;
}
