// The event that made an entry, found through the record log's index.
import { logIndex } from '../../core/fixes/log-index';
import type { AppState } from '../../core/state/app-state';

/**
 * The id of the newest event that is not voided of a health entry ('health', by its entry id) or of a
 * treatment ('treat', by its treatment id), else "".
 */
export function liveEventId(state: AppState, kind: 'health' | 'treat', id: string): string {
  const index = logIndex(state.log);
  const events = (kind === 'health' ? index.byHid : index.byTid).get(id) ?? [];
  for (let i = events.length - 1; i >= 0; i--) if (!state.voided.has(events[i]!.id)) return events[i]!.id;
  return '';
}
