// How sync is doing on this device, published to the `onSync` listeners.
import type { SyncStatus } from '../../core/shell/service-registry';

export type { SyncStatus };
type SyncListener = (status: SyncStatus) => void;

let current: SyncStatus = { state: 'off', msg: '', last: null };
const listeners: SyncListener[] = [];

export function syncStatus(): SyncStatus {
  return current;
}

export function setSyncStatus(status: SyncStatus): void {
  current = status;
  for (const listener of listeners) {
    try {
      listener(status);
    } catch {
      // one failing listener must not stop the others
    }
  }
}

export function onSync(listener: SyncListener): void {
  listeners.push(listener);
}
