// A value worked out once per farm state and built again when its log grows.
import type { AppState } from '../../core/state/app-state';

export function perState<T>(build: (state: AppState) => T): (state: AppState) => T {
  const cache = new WeakMap<AppState, { length: number; value: T }>();
  return (state) => {
    const hit = cache.get(state);
    if (hit && hit.length === state.log.length) return hit.value;
    const value = build(state);
    cache.set(state, { length: state.log.length, value });
    return value;
  };
}
