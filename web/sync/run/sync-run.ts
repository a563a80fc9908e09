// One sync run: send this device's new events, take in everyone else's, then the pictures and the
// farm sitter's share; `syncNow` hands out the running one, so runs never overlap.
import { clockIso } from '../../core/clock';
import type { LogEvent } from '../../core/log/event';
import { troubleLog } from '../../core/kit/trouble-log';
import { appState, deviceId, mergeEvents, mergingAsOne } from '../../core/store/records';
import { restoreHold } from '../restore/restore-hold';
import { pushRestored } from '../restore/restore';
import { saveSyncConfig, syncConfig, type SyncConfig } from '../relay/config';
import { setSyncStatus } from '../relay/sync-status';
import { heldSentIds, loadSentIds, saveSentIds } from './sent-ids';
import { PUSH_SLICE, pullBatch, pushSlice } from './wire';
import { noteRunArrivals } from './arrivals';
import { runPictureShare, runSitterStep } from './run-steps';
import { oursToPush, unsentEvents } from './unsent';

export const PAUSED = 'Paused - a restore is waiting for Keep or Undo (Settings › Backup)';
/** Relays from this protocol version on may hold events an older relay lost: each farm re-checks once. */
export const RECHECK_VERSION = 3;

/** True when the record log holds an event of ours the relay hasn't had, or the set isn't loaded yet. */
export function somethingToPush(config: SyncConfig): boolean {
  const sent = heldSentIds(config);
  return !sent || unsentEvents(appState.log, sent, deviceId()).length > 0;
}

/** Stores the config read afresh with these fields; nothing when sync was stopped or moved meanwhile. */
function storeConfig(farm: string, joined: string, patch: Partial<SyncConfig>): void {
  const fresh = syncConfig();
  if (!fresh || fresh.farm !== farm || fresh.joined !== joined) return;
  saveSyncConfig({ ...fresh, ...patch });
}

function errorMessage(err: unknown): string {
  return err instanceof Error ? err.message : String(err);
}

interface Counts {
  sent: number;
  got: number;
}

async function push(config: SyncConfig, counts: Counts): Promise<void> {
  const sent = await loadSentIds(config);
  const waiting = unsentEvents(appState.log, sent, deviceId());
  for (let i = 0; i < waiting.length; i += PUSH_SLICE) {
    const slice = waiting.slice(i, i + PUSH_SLICE);
    await pushSlice(config, slice);
    for (const ev of slice) sent.add(ev.id);
    counts.sent += slice.length;
    storeConfig(config.farm, config.joined, { pushed: await saveSentIds() });
  }
  counts.sent += await pushRestored(config.farm, async (events) => {
    await pushSlice(config, events.slice(0, PUSH_SLICE) as LogEvent[]);
  });
}

/** Merges one pulled page; answers how many events were new here. */
async function mergePage(events: readonly unknown[]): Promise<number> {
  return mergeEvents(events);
}

async function pull(config: SyncConfig, counts: Counts): Promise<number> {
  const sent = await loadSentIds(config);
  const device = deviceId();
  let since = typeof config.lastSeq === 'number' && config.lastSeq >= 0 ? config.lastSeq : 0;
  let version = 0;
  for (;;) {
    const page = await pullBatch(config, since);
    for (const ev of page.events) {
      const e = ev as Partial<LogEvent>;
      if (typeof e.id === 'string' && typeof e.dev === 'string' && oursToPush({ dev: e.dev }, device)) sent.add(e.id);
    }
    counts.got += await mergePage(page.events);
    storeConfig(config.farm, config.joined, { lastSeq: page.last, pushed: await saveSentIds() });
    version = page.v;
    // A page that doesn't move on can't be asked for again.
    if (!page.more || page.last <= since) break;
    since = page.last;
  }
  return version;
}

async function recheck(config: SyncConfig, counts: Counts): Promise<void> {
  let since = 0;
  let missing = 0;
  for (;;) {
    const page = await pullBatch(config, since);
    missing += await mergePage(page.events);
    if (!page.more || page.last <= since) break;
    since = page.last;
  }
  counts.got += missing;
  storeConfig(config.farm, config.joined, { healed: RECHECK_VERSION });
  troubleLog(`sync: one-time re-check of every record done - ${missing} missing record(s) taken in`);
}

async function syncRun(): Promise<void> {
  const config = syncConfig();
  if (!config) {
    setSyncStatus({ state: 'off' });
    return;
  }
  if (restoreHold()) {
    setSyncStatus({ state: 'ok', msg: PAUSED, sent: 0, got: 0 });
    return;
  }
  setSyncStatus({ state: 'busy', msg: 'Syncing…' });
  const counts: Counts = { sent: 0, got: 0 };
  let pictureProblem = '';
  try {
    await push(config, counts);
    // Everything the run takes in is applied with at most one rebuild.
    await noteRunArrivals(() =>
      mergingAsOne(async () => {
        const version = await pull(config, counts);
        const healed = typeof config.healed === 'number' ? config.healed : 0;
        if (version >= RECHECK_VERSION && healed < RECHECK_VERSION) await recheck(config, counts);
      }),
    );
    const pictures = await runPictureShare(syncConfig() ?? config);
    counts.got += pictures.fetched;
    pictureProblem = pictures.problem;
  } catch (err) {
    setSyncStatus({ state: 'error', msg: errorMessage(err) });
    return;
  }
  const sitter = await runSitterStep(syncConfig() ?? config);
  counts.got += sitter.got;
  const summary = counts.sent > 0 || counts.got > 0 ? `Sent ${counts.sent}, got ${counts.got}` : 'Up to date';
  setSyncStatus({
    state: 'ok',
    last: clockIso(),
    sent: counts.sent,
    got: counts.got,
    msg: summary + (pictureProblem ? ` - ${pictureProblem}` : '') + sitter.note,
  });
}

let running: Promise<void> | null = null;

/** Starts a run unless one is going (then answers that one); never fails: the outcome is in the status. */
export function syncNow(): Promise<void> {
  running ??= syncRun()
    .catch((err: unknown) => setSyncStatus({ state: 'error', msg: errorMessage(err) }))
    .finally(() => {
      running = null;
    });
  return running;
}

/** True while a run is going. */
export function syncRunning(): boolean {
  return running !== null;
}
