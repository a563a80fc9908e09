// The month whose snapshot this device has opened ("wbq-snap-seen").
import { readKeyQuietly, writeKeyQuietly } from '../../core/store/local-storage';

export const SNAP_SEEN_KEY = 'wbq-snap-seen';

export function snapshotSeen(): string {
  return readKeyQuietly(SNAP_SEEN_KEY) ?? '';
}

export function markSnapshotSeen(month: string): void {
  writeKeyQuietly(SNAP_SEEN_KEY, month);
}
