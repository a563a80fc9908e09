// How sync is doing on this device, published to the `onSync` listeners; memory only.
import { troubleLog } from '../../core/kit/trouble-log';
import type { SyncStatus } from '../../core/shell/service-registry';

export type { SyncStatus };
type SyncListener = (status: SyncStatus) => void;

const START: SyncStatus = { state: 'off', last: null, msg: '', sent: 0, got: 0 };
let current: SyncStatus = { ...START };
const listeners: SyncListener[] = [];

export function syncStatus(): SyncStatus {
  return current;
}

/** Merges the patch into the status (an error with a message goes to the trouble log), then tells every listener. */
export function setSyncStatus(patch: Partial<SyncStatus>): void {
  current = { ...current, ...patch };
  if (patch.state === 'error' && patch.msg) troubleLog(`sync problem: ${patch.msg}`);
  for (const listener of listeners) {
    try {
      listener(current);
    } catch {
      // one failing listener must not stop the others
    }
  }
}

/** Back to the status at start: sync off. */
export function resetSyncStatus(): void {
  setSyncStatus({ ...START });
}

export function onSync(listener: SyncListener): void {
  listeners.push(listener);
}
