// Restoring records from an export: added behind a mark, held on this device until Keep or Undo.
import { clockIso } from '../../core/clock';
import { deviceId, loadRecords, mergeEvents, newId, readRecordText, rewriteRecordLog } from '../../core/store/records';
import { dropHold, restoreHold, restorePushes, storeHold, storePushes, type RestoreHold } from './restore-hold';
import { checkRestoreBlock, idDigest, nonEmptyLines, restoredLines } from './restore-lines';

export const HOLD_REFUSED = "This device couldn't note the restore - nothing was changed.";
export const PUSH_SLICE = 300;
export const FROM_MAX = 120;

export interface RestoreCandidate {
  id: string;
  at: string;
  dev: string;
  kind: string;
  data: Record<string, unknown>;
}

/** Adds the events behind a new restore.mark, in one write; answers how many were added. */
export async function restoreRecords(events: readonly RestoreCandidate[], from: string): Promise<number> {
  if (events.length === 0) return 0;
  const name = from.slice(0, FROM_MAX);
  const mark = { id: newId(), at: clockIso(), dev: deviceId(), kind: 'restore.mark', data: { n: events.length, from: name } };
  const hold: RestoreHold = { mark: mark.id, n: events.length, from: name, at: mark.at, sum: await idDigest(events.map((e) => e.id)) };
  try {
    storeHold(hold);
  } catch {
    throw new Error(HOLD_REFUSED);
  }
  let merged: number;
  try {
    merged = await mergeEvents([mark, ...events]);
  } catch (err) {
    dropHold();
    throw err;
  }
  const added = Math.max(0, merged - 1);
  if (merged === 0) dropHold();
  else if (added !== events.length) {
    // Fewer lines went in than were asked for: the hold must count exactly the lines behind the mark.
    const lines = restoredLines(nonEmptyLines(await readRecordText()), mark.id, added) ?? [];
    const ids = lines.flatMap((l) => {
      try {
        return [String((JSON.parse(l) as { id: unknown }).id)];
      } catch {
        return [];
      }
    });
    storeHold({ ...hold, n: added, sum: await idDigest(ids) });
  }
  return added;
}

/** Moves the hold into the restore pushes; the restored records go to the farm with the next sync. */
export function keepRestore(): void {
  const hold = restoreHold();
  if (!hold) return;
  const list = restorePushes().filter((p) => p.mark !== hold.mark);
  list.push({ mark: hold.mark, n: hold.n, sent: 0, farm: '' });
  storePushes(list);
  dropHold();
}

/**
 * Cuts the restored lines out of the record file again; answers how many came off. The file is
 * checked from the mark on first, and a damaged, foreign or missing line refuses the cut with
 * nothing changed; a rewrite that stops part-way keeps the hold and says what it could not do.
 */
export async function undoRestore(): Promise<number> {
  const hold = restoreHold();
  if (!hold) return 0;
  const lines = nonEmptyLines(await readRecordText());
  const checked = await checkRestoreBlock(lines, hold.mark, hold.n, hold.sum, idDigest);
  if (!checked.ok) throw new Error(checked.reason);
  try {
    await rewriteRecordLog(checked.keep);
  } finally {
    await loadRecords();
  }
  dropHold();
  return hold.n;
}

/** Sends kept restores to the farm in slices of 300, from where each stopped; answers how many events went. */
export async function pushRestored(farm: string, send: (events: unknown[]) => Promise<unknown>): Promise<number> {
  const list = restorePushes();
  if (list.every((p) => p.farm === farm && p.sent >= p.n)) return 0;
  let lines: string[] | null = null;
  let handed = 0;
  for (const entry of list) {
    if (entry.farm !== farm) {
      entry.farm = farm;
      entry.sent = 0;
    }
    if (entry.sent >= entry.n) continue;
    lines ??= nonEmptyLines(await readRecordText());
    const block = restoredLines(lines, entry.mark, entry.n);
    if (!block) {
      entry.sent = entry.n;
      storePushes(list);
      continue;
    }
    while (entry.sent < entry.n) {
      const slice = block.slice(entry.sent, entry.sent + PUSH_SLICE);
      const events = slice.flatMap((l) => {
        try {
          const v: unknown = JSON.parse(l);
          return v && typeof v === 'object' && typeof (v as { id?: unknown }).id === 'string' ? [v] : [];
        } catch {
          return [];
        }
      });
      if (events.length) await send(events);
      handed += events.length;
      entry.sent += slice.length;
      storePushes(list);
    }
  }
  return handed;
}
