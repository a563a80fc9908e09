// The one current farm state and the only writers of the record log.
import { randomBase36 } from '../log/random-base36';
import type { NewRecord } from '../log/new-record';
import { callHost, hostRecordPieces, inHost } from '../bridge';
import { clockIso } from '../clock';
import { asLogEvent, eventLine, parseLogText, type EventData, type LogEvent, type ParsedLog } from '../log/event';
import { IdMap } from '../log/id-map';
import { makeId } from '../log/make-id';
import { applyNewEvents, rebuildState } from '../log/rebuild-state';
import { sortEvents } from '../log/sort-events';
import { emptyState, type AppState } from '../state/app-state';
import { noteArrivals } from './arrivals';
import { readLogPieces, type ReadProgress } from './log-pieces';
import { readKey, writeKey, writeKeyQuietly } from './local-storage';
import { seedLogIndex } from '../fixes/log-index';
import { markLoad } from '../load-marks';

export const LOG_KEY = 'barnlow-log';
export const DEVICE_KEY = 'barnlow-dev';
export const SET_ASIDE_PREFIX = 'barnlow-log-set-aside-';

/** The current farm state; replaced whole by every full rebuild, so read it afresh. */
export let appState: AppState = rebuildState([]);
/** Unreadable or repeated record-log lines passed over at load. */
export let skippedLines = 0;

let myDeviceId = 'web';
/** Set once the record log has been read and replayed: until then there is no farm to draw. */
let loaded = false;

/** The records are loaded: a page drawn before that would show an empty farm over the real one. */
export function recordsLoaded(): boolean {
  return loaded;
}
/** Every event of the state's log by its id; also the log's lookup index (see `seedLogIndex`). */
let knownIds = new IdMap<LogEvent>();

type ChangeListener = () => void;
type EventsListener = (events: LogEvent[]) => void;
const changeListeners: ChangeListener[] = [];
const appendedListeners: EventsListener[] = [];
const mergedListeners: EventsListener[] = [];

export function onChange(fn: ChangeListener): void {
  changeListeners.push(fn);
}
export function onAppended(fn: EventsListener): void {
  appendedListeners.push(fn);
}
export function onMerged(fn: EventsListener): void {
  mergedListeners.push(fn);
}

function runGuarded<A extends unknown[]>(listeners: Array<(...a: A) => void>, ...args: A): void {
  for (const fn of listeners) {
    try {
      fn(...args);
    } catch (err) {
      console.error('Barnlow: a listener failed', err);
    }
  }
}

/** Runs the change listeners. */
export function notifyChange(): void {
  runGuarded(changeListeners);
}

/** This device's id ("web" until the records are loaded). */
export function deviceId(): string {
  return myDeviceId;
}

/** A new record id, unique across devices. */
export function newId(): string {
  return makeId(myDeviceId);
}

function idsOf(log: readonly LogEvent[]): IdMap<LogEvent> {
  const ids = new IdMap<LogEvent>(log.length);
  for (let i = 0; i < log.length; i++) ids.set(log[i]!.id, log[i]!);
  return ids;
}

/** The new state; `ids` are its log's events by id when the caller already has them. */
function setState(next: AppState, ids: IdMap<LogEvent> = idsOf(next.log)): void {
  appState = next;
  knownIds = ids;
  seedLogIndex(next.log, ids);
}

/** After an append: applied in place, only the new ids join the index; a rebuild indexes afresh. */
function setStateAfterAppend(next: AppState, added: readonly LogEvent[]): void {
  if (next !== appState) {
    setState(next);
    return;
  }
  for (const ev of added) knownIds.set(ev.id, ev);
}

// Appends, merges and set-asides run one at a time, in call order.
let queue: Promise<unknown> = Promise.resolve();
function serialised<T>(job: () => Promise<T>): Promise<T> {
  const run = queue.then(job, job);
  queue = run.catch(() => {});
  return run;
}

/** Settles once the appends, merges and set-asides asked for so far have ended, however they ended. */
export function writesDone(): Promise<void> {
  return queue.then(() => undefined);
}

const STORAGE_REFUSED = "This browser couldn't store the records (its storage is full or not allowed) - nothing was saved.";

const SET_ASIDE_REFUSED =
  "This browser couldn't set the records aside (its storage is full or not allowed) - nothing was changed.";

/** Adds record lines to the record log: through the host, or the browser copy's storage. */
async function storeLines(lines: string[]): Promise<void> {
  if (inHost) {
    await callHost('append_events', { lines });
    return;
  }
  try {
    const old = readKey(LOG_KEY) ?? '';
    writeKey(LOG_KEY, old + lines.map((l) => l + '\n').join(''));
  } catch {
    throw new Error(STORAGE_REFUSED);
  }
}

let persistenceAsked = false;

/** The browser copy asks once that its storage be kept; a refusal changes nothing. */
function askPersistentStorage(): void {
  if (persistenceAsked) return;
  persistenceAsked = true;
  navigator.storage?.persist?.().catch(() => {});
}

/** The record log as the host gives it: in pieces where it offers that, else as one text. */
async function readHostLog(progress?: ReadProgress): Promise<ParsedLog> {
  const ask = hostRecordPieces();
  if (ask) return readLogPieces(ask, progress);
  return parseLogText(await callHost<string>('load_log'));
}

/**
 * Loads this device's id and the record log, and builds the farm state. `progress` is told the
 * number of records read while they arrive, and once more before the farm is built from them.
 */
export async function loadRecords(progress?: ReadProgress): Promise<void> {
  let parsed: ParsedLog;
  if (inHost) {
    // Asked side by side: the device id is a short answer, the log a long read.
    [myDeviceId, parsed] = await Promise.all([callHost<string>('device_id'), readHostLog(progress)]);
  } else {
    askPersistentStorage();
    // Storage that can't be read at all fails the load: never an empty farm over real records.
    const text = readKey(LOG_KEY) ?? '';
    let id = readKey(DEVICE_KEY);
    if (!id) {
      id = 'w' + randomBase36(6);
      writeKeyQuietly(DEVICE_KEY, id);
    }
    myDeviceId = id;
    parsed = parseLogText(text);
  }
  await progress?.(parsed.events.length);
  const seen = new IdMap<LogEvent>(parsed.events.length);
  const events: LogEvent[] = [];
  let repeats = 0;
  // Indexed: a for-of makes an iterator result per record until the engine optimises the loop.
  for (let i = 0; i < parsed.events.length; i++) {
    const ev = parsed.events[i]!;
    if (seen.add(ev.id, ev)) events.push(ev);
    else repeats++;
  }
  const skipped = parsed.unreadable + repeats;
  // What merges held back is in the file just read.
  heldBack = null;
  setState(rebuildState(events, seen), seen);
  markLoad('records-replayed');
  loaded = true;
  skippedLines = skipped;
  if (skipped > 0) {
    console.warn(`Barnlow: ${skipped} unreadable line(s) in the log were skipped (The file itself is untouched)`);
  }
  notifyChange();
}

/** Stamps, stores and applies records made on this device, as one batch. */
export function appendEvents(...records: NewRecord[]): Promise<void> {
  return serialised(async () => {
    const at = clockIso();
    const lines = records.map((r) => eventLine({ id: makeId(myDeviceId), at, dev: myDeviceId, kind: r.kind, data: r.data }));
    await storeLines(lines);
    // Apply what was written, read back, so the live state equals a reload. This device's clock can be
    // behind a record already applied (another device's, stamped a moment later by its own clock): then
    // the records go where a reload sorts them, and the state is built again, as for such a merge.
    const finished = lines.map((line) => asLogEvent(JSON.parse(line))).filter((ev): ev is LogEvent => ev !== null);
    const ordered = sortEvents(finished);
    if (afterEverything(appState.log, ordered)) setStateAfterAppend(applyNewEvents(appState, ordered), ordered);
    else setState(rebuildState([...appState.log, ...ordered]));
    notifyChange();
    runGuarded(appendedListeners, finished);
  });
}

/** True when every event (in replay order) sorts after the last one applied, so replay order stays. */
function afterEverything(log: readonly LogEvent[], ordered: readonly LogEvent[]): boolean {
  const last = log[log.length - 1];
  const first = ordered[0];
  if (!last || !first) return true;
  return first.at > last.at || (first.at === last.at && first.id > last.id);
}

/** While merges are held together: events stored but not yet applied, waiting for one rebuild. */
let heldBack: { events: LogEvent[]; ids: Set<string> } | null = null;
let holdDepth = 0;

/** Applies what the held merges stored, with one rebuild, and tells the listeners. */
function releaseHeld(): void {
  const held = heldBack;
  heldBack = null;
  if (!held || held.events.length === 0) return;
  setState(rebuildState([...appState.log, ...held.events]));
  announceMerged(held.events);
}

/**
 * Runs work that merges several pages of arrivals (a sync run's pull). An arrival that would
 * rebuild the state (one that lands before events already applied, or voids one) is stored at
 * once but applied, with everything merged after it, by one rebuild when the work ends (also
 * after a failure part-way). Arrivals in order before that are applied in place as usual.
 */
export async function mergingAsOne<T>(work: () => Promise<T>): Promise<T> {
  holdDepth++;
  try {
    return await work();
  } finally {
    holdDepth--;
    if (holdDepth === 0) await serialised(async () => releaseHeld());
  }
}

function announceMerged(events: LogEvent[]): void {
  noteArrivals(appState, events);
  notifyChange();
  runGuarded(mergedListeners, events);
}

/**
 * Adds events that arrived from elsewhere; answers how many were new. Arrivals later than
 * everything applied are applied in place, as a local append is; any other arrival rebuilds once
 * (once for all the merges of `mergingAsOne`).
 */
export function mergeEvents(incoming: readonly unknown[]): Promise<number> {
  return serialised(async () => {
    const kept: LogEvent[] = [];
    const lines: string[] = [];
    const batchIds = new Set<string>();
    for (const item of incoming) {
      if (!item || typeof item !== 'object') continue;
      const raw = item as Record<string, unknown>;
      if (typeof raw.id !== 'string' || typeof raw.kind !== 'string') continue;
      if (knownIds.has(raw.id) || batchIds.has(raw.id) || heldBack?.ids.has(raw.id)) continue;
      const line = eventLine({
        id: raw.id,
        at: raw.at as string,
        dev: raw.dev as string,
        kind: raw.kind,
        data: raw.data as EventData,
      });
      const ev = asLogEvent(JSON.parse(line));
      if (!ev) continue;
      batchIds.add(ev.id);
      kept.push(ev);
      lines.push(line);
    }
    if (kept.length === 0) return 0;
    await storeLines(lines);
    const ordered = sortEvents(kept);
    const inPlace = afterEverything(appState.log, ordered) && !ordered.some((ev) => ev.kind === 'rec.void');
    if (holdDepth > 0 && (heldBack || !inPlace)) {
      heldBack ??= { events: [], ids: new Set() };
      for (const ev of kept) {
        heldBack.events.push(ev);
        heldBack.ids.add(ev.id);
      }
      return kept.length;
    }
    if (inPlace) setStateAfterAppend(applyNewEvents(appState, ordered), ordered);
    else setState(rebuildState([...appState.log, ...kept]));
    announceMerged(kept);
    return kept.length;
  });
}

/** Moves this device's record log out of the way and starts from an empty farm. */
export function setAsideRecords(): Promise<void> {
  return serialised(async () => {
    if (inHost) {
      await callHost('set_aside_log');
    } else {
      // A refusal changes nothing: an empty farm over a log still full would bring the old records
      // back under the new ones at the next load.
      try {
        const text = readKey(LOG_KEY) ?? '';
        writeKey(SET_ASIDE_PREFIX + Date.now(), text);
        writeKey(LOG_KEY, '');
      } catch {
        throw new Error(SET_ASIDE_REFUSED);
      }
    }
    heldBack = null;
    setState(emptyState());
    notifyChange();
  });
}

/** How many lines one append of a rewrite carries. */
export const REWRITE_SLICE = 2000;

/** The record file's text as stored: the host's file, or the browser copy's stored log. */
export async function readRecordText(): Promise<string> {
  if (inHost) return callHost<string>('load_log');
  return readKey(LOG_KEY) ?? '';
}

/** What a rewrite of the record file did: where the old file went, and how far the new one got. */
export interface RewriteResult {
  setAside: string;
  written: number;
}

/**
 * Replaces the record file by these lines, one at a time with every other writer: the current
 * file is set aside into the backups first (the browser copy keeps it under its own key), then
 * the lines are written back. A failure part-way throws an error that says how many lines were
 * written and where the former file is; the records are loaded afresh either way.
 */
export function rewriteRecordLog(lines: readonly string[]): Promise<RewriteResult> {
  return serialised(async () => {
    let setAside = '';
    let written = 0;
    try {
      if (inHost) {
        setAside = await callHost<string>('set_aside_log');
        for (let i = 0; i < lines.length; i += REWRITE_SLICE) {
          const slice = lines.slice(i, i + REWRITE_SLICE);
          await callHost('append_events', { lines: slice });
          written += slice.length;
        }
      } else {
        const key = SET_ASIDE_PREFIX + Date.now();
        writeKey(key, readKey(LOG_KEY) ?? '');
        // One write: the stored log is either the old one or the new one, never a part.
        writeKey(LOG_KEY, lines.map((l) => l + '\n').join(''));
        setAside = key;
        written = lines.length;
      }
    } catch (err) {
      const where = setAside ? ` The record file as it was before is kept in ${setAside}.` : ' Nothing was changed.';
      const done = setAside ? ` Only ${written} of ${lines.length} lines were written back.` : '';
      throw new Error(`${err instanceof Error ? err.message : String(err)}.${done}${where}`);
    }
    return { setAside, written };
  });
}
