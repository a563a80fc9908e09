// What the loopback relay holds for a farm, read as another copy of it would.
import { syncRequest, unlock, type SyncConfig } from '../../../web/sync';

/** The ids of every event the relay holds for the farm, opened with the farm key. */
export async function eventIdsOnRelay(config: SyncConfig): Promise<string[]> {
  const ids: string[] = [];
  let since = 0;
  for (;;) {
    const reply = await syncRequest(config, 'pull', { since: String(since) });
    for (const b of reply.batches as { items: { iv: string; data: string }[] }[]) {
      for (const i of b.items) ids.push((JSON.parse(await unlock(config.key, i.iv, i.data)) as { id: string }).id);
    }
    if (!reply.more) return ids;
    since = reply.last as number;
  }
}
