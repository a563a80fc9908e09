// Events on the relay's wire: sealed in slices for `push`, opened page by page from `pull`.
import type { LogEvent } from '../../core/log/event';
import { lock, unlock } from '../keys/seal';
import type { SyncConfig } from '../relay/config';
import { eventRelayId } from '../relay/digests';
import { syncRequest } from '../relay/request';

/** Events go up in slices of this many (the relay takes no more in one call). */
export const PUSH_SLICE = 300;

export interface PulledPage {
  events: unknown[];
  last: number;
  more: boolean;
  v: number;
}

/** Seals one slice together and sends it. */
export async function pushSlice(config: SyncConfig, events: readonly LogEvent[]): Promise<void> {
  const items = await Promise.all(
    events.map(async (ev) => ({ id: eventRelayId(ev.id), ...(await lock(config.key, JSON.stringify(ev))) })),
  );
  await syncRequest(config, 'push', {}, { items });
}

async function openItem(key: string, item: unknown): Promise<unknown> {
  if (!item || typeof item !== 'object') return undefined;
  const { iv, data } = item as Record<string, unknown>;
  if (typeof iv !== 'string' || typeof data !== 'string') return undefined;
  try {
    return JSON.parse(await unlock(key, iv, data)) as unknown;
  } catch {
    // another farm's item, or damage: passed over
    return undefined;
  }
}

function wholeNumber(value: unknown): number | null {
  return typeof value === 'number' && Number.isSafeInteger(value) && value >= 0 ? value : null;
}

/** One page of the relay's events after `since`, opened with the farm key; items that don't open are skipped. */
export async function pullBatch(config: SyncConfig, since: number): Promise<PulledPage> {
  const reply = await syncRequest(config, 'pull', { since: String(since) });
  const items: unknown[] = [];
  if (Array.isArray(reply.batches)) {
    for (const batch of reply.batches as unknown[]) {
      const list = batch && typeof batch === 'object' ? (batch as { items?: unknown }).items : undefined;
      if (Array.isArray(list)) items.push(...list);
    }
  }
  const opened = await Promise.all(items.map((item) => openItem(config.key, item)));
  return {
    events: opened.filter((ev) => ev !== undefined),
    last: wholeNumber(reply.last) ?? since,
    more: reply.more === true,
    v: typeof reply.v === 'number' ? reply.v : 0,
  };
}
