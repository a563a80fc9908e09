// A key's own alert choice against what is stored: the record to write, or nothing.
import type { NewRecord } from '../../core/log/new-record';
import { alertSet } from '../../core/records/people/tasks';
import type { AppState } from '../../core/state/app-state';
import { ALERT_LEADS, MAX_ALERTS } from './alert-leads';

/**
 * With the default ticked, going back to it when the key had its own choice; otherwise the first
 * three ticked codes (none is a choice: no alerts), written only when they differ from the stored ones.
 */
export function alertRecord(state: AppState, key: string, useDefault: boolean, ticked: readonly string[]): NewRecord | null {
  const stored = state.alertSet.get(key);
  if (useDefault) return stored ? alertSet({ key, offsets: null }) : null;
  const offsets = ALERT_LEADS.filter((code) => ticked.includes(code)).slice(0, MAX_ALERTS);
  if (stored && stored.length === offsets.length && stored.every((code, i) => code === offsets[i])) return null;
  return alertSet({ key, offsets: [...offsets] });
}
