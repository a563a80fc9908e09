// Figures worked out from one farm state and kept with it. A state replaced by a rebuild takes its
// figures with it. A state that grows in place (appended events) keeps the figures that the new
// events cannot change (kinds named in `unchangedBy`), lets `extend` add the rest in place where it
// can, and drops them otherwise, so no reader ever gets the figures of another state or of an
// earlier form of this one, and a save costs the same however long the history.
import type { LogEvent } from '../log/event';
import type { AppState } from './app-state';

export interface GrowthRules<T> {
  /** Kinds whose events never change anything the figures are worked out from. */
  unchangedBy?: readonly string[];
  /** The only kinds whose events can change the figures: every other kind leaves them as they are. */
  changedBy?: readonly string[];
  /**
   * Brings the figures up to date, in place, with appended events of the other kinds (in log order);
   * answers false when it cannot, and the figures are then worked out afresh.
   */
  extend?: (value: T, state: AppState, added: readonly LogEvent[]) => boolean;
}

/** Figures folded entry by entry from lists of the state that some kinds only ever add to. */
export interface FoldedFigures {
  /** How many entries of each list are folded in. */
  folded: number[];
}

/**
 * Rules for figures folded from `lists` of the state, in list order, whose entries only ever join
 * the end of their lists, except by events of the `takenBy` kinds: an append of any other kind folds
 * in just the new entries (none, for a kind that adds nothing to the lists). An append made only of
 * `takenBy` events goes to `retake`, where given, which works out again the figures of what they
 * took; any other append with one of them makes the figures afresh.
 */
export function foldedGrowth<V extends FoldedFigures>(
  unchangedBy: readonly string[],
  takenBy: readonly string[],
  lists: (state: AppState) => readonly (readonly unknown[])[],
  fold: (value: V, list: number, entry: never) => void,
  retake?: (value: V, state: AppState, taking: readonly LogEvent[]) => void,
): GrowthRules<V> {
  return {
    unchangedBy,
    extend: (value, state, added) => {
      const now = lists(state);
      if (added.some((ev) => takenBy.includes(ev.kind))) {
        // Taking only ever shortens the lists.
        if (!retake || !added.every((ev) => takenBy.includes(ev.kind)) || now.some((list, i) => list.length > value.folded[i]!)) return false;
        retake(value, state, added);
        now.forEach((list, i) => (value.folded[i] = list.length));
        return true;
      }
      if (now.some((list, i) => list.length < value.folded[i]!)) return false;
      now.forEach((list, i) => {
        for (let k = value.folded[i]!; k < list.length; k++) fold(value, i, list[k] as never);
        value.folded[i] = list.length;
      });
      return true;
    },
  };
}

/** Wraps `build` so that it runs once per state, and again only when an append may change its result. */
export function perState<T>(build: (state: AppState) => T, rules: GrowthRules<T> = {}): (state: AppState) => T {
  const kept = new WeakMap<AppState, { length: number; value: T }>();
  const unchangedBy: ReadonlySet<string> = new Set(rules.unchangedBy ?? []);
  const changedBy: ReadonlySet<string> | null = rules.changedBy ? new Set(rules.changedBy) : null;
  const changes = (kind: string): boolean => (changedBy ? changedBy.has(kind) : !unchangedBy.has(kind));
  const stillGood = (state: AppState, hit: { length: number; value: T }): boolean => {
    const log = state.log;
    if (log.length < hit.length) return false;
    const extend = rules.extend;
    if (!extend) {
      // Nothing to hand the events to: the first one that changes the figures settles it.
      for (let i = hit.length; i < log.length; i++) if (changes(log[i]!.kind)) return false;
      return true;
    }
    const added: LogEvent[] = [];
    for (let i = hit.length; i < log.length; i++) if (changes(log[i]!.kind)) added.push(log[i]!);
    return added.length === 0 || extend(hit.value, state, added);
  };
  return (state) => {
    const hit = kept.get(state);
    if (hit) {
      if (hit.length === state.log.length) return hit.value;
      if (stillGood(state, hit)) {
        hit.length = state.log.length;
        return hit.value;
      }
    }
    const value = build(state);
    kept.set(state, { length: state.log.length, value });
    return value;
  };
}

/**
 * Like `perState`, for figures asked by key (a feed, a day): each key's figures are worked out on
 * first asking and kept with the state under the same rules.
 */
export function perStateByKey<K, T>(build: (state: AppState, key: K) => T, rules: GrowthRules<Map<K, T>> = {}): (state: AppState, key: K) => T {
  const byKey = perState(() => new Map<K, T>(), rules);
  return (state, key) => {
    const kept = byKey(state);
    if (kept.has(key)) return kept.get(key)!;
    const value = build(state, key);
    kept.set(key, value);
    return value;
  };
}
