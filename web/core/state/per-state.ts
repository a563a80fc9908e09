// Figures worked out from one farm state and kept with it. A state replaced by a rebuild takes its
// figures with it; a state that grows in place (appended events) drops them, so no reader ever gets
// the figures of another state or of an earlier form of this one.
import type { AppState } from './app-state';

/** Wraps `build` so that it runs once per state and log length. */
export function perState<T>(build: (state: AppState) => T): (state: AppState) => T {
  const kept = new WeakMap<AppState, { length: number; value: T }>();
  return (state) => {
    const hit = kept.get(state);
    if (hit && hit.length === state.log.length) return hit.value;
    const value = build(state);
    kept.set(state, { length: state.log.length, value });
    return value;
  };
}
