// A fresh copy of the farm for each test against the loopback relay: empty storage, its own device
// id, the test's fetch, and the records loaded; put away again after the test.
import { vi } from 'vitest';
import { loadRecords } from '../../../web/core/store/records';
import { dropHeldSentIds } from '../../../web/sync/run/sent-ids';
import { dropMemoryStorage, useMemoryStorage } from './memory-storage';

export async function freshCopy(fetcher: (address: string, init: RequestInit) => Promise<Response>, device = 'wPCone'): Promise<void> {
  useMemoryStorage();
  dropHeldSentIds();
  vi.stubGlobal('fetch', fetcher);
  vi.stubGlobal('navigator', { onLine: true, userAgent: 'Node' });
  localStorage.setItem('barnlow-dev', device);
  await loadRecords();
}

export function putCopyAway(): void {
  vi.unstubAllGlobals();
  dropMemoryStorage();
}
