// The timed job: a parent device saves last month's snapshot once the month is over.
import type { NewRecord } from '../../core/log/new-record';
import { snapshotEntry } from '../../core/records/production/hatch-and-snapshot';
import type { AppState } from '../../core/state/app-state';
import { snapshotData } from './snapshot-data';
import { snapshotDue } from './snapshot-due';

/** The snapshot record due on `today`, or null (a device not in parent mode makes none). */
export function snapshotRecord(state: AppState, today: string, parentMode: boolean): NewRecord | null {
  if (!parentMode) return null;
  const month = snapshotDue(state, today);
  if (!month) return null;
  return snapshotEntry({ month, data: { ...snapshotData(state, month, today) } });
}
