// The stored event of each batch processing day, for its fix buttons; gathered once per state.
import type { AppState } from '../../core/state/app-state';
import { perState } from '../../core/state/per-state';

export const procEventIds = perState((state: AppState): Map<string, string> => {
  const out = new Map<string, string>();
  for (const ev of state.log) {
    if (ev.kind !== 'batch.proc') continue;
    const id = typeof ev.data.id === 'string' && ev.data.id !== '' ? ev.data.id : ev.id;
    out.set(id, ev.id);
  }
  return out;
});
