// The Monday of the latest past week whose report card was opened on this device.
import { readKeyQuietly, writeKeyQuietly } from '../../core/store/local-storage';

export const RC_SEEN_KEY = 'wbq-rc-seen';

export function reportCardSeen(): string {
  return readKeyQuietly(RC_SEEN_KEY) ?? '';
}

/** Stores the Monday only when it is later than the one stored: opening an older card never goes back. */
export function markReportCardSeen(monday: string): void {
  if (monday > reportCardSeen()) writeKeyQuietly(RC_SEEN_KEY, monday);
}
