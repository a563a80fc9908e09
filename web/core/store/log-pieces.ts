// The record log as the desktop host hands it over: pieces of whole lines, each parsed as soon as it
// is in while the host reads the next, so the whole text is never held at once.
import { asLogEvent, parseLogText, type LogEvent, type ParsedLog } from '../log/event';
import { markLoad } from '../load-marks';
import { isRecord } from '../state/event-data';

/** Told how many records have been read so far; the reading waits for what it answers. */
export type ReadProgress = (records: number) => void | Promise<void>;

/** Asks the host for piece `piece` (0, 1, 2…): its texts of whole lines, none past the end. */
export type AskForPiece = (piece: number) => Promise<unknown>;

/** How often, at most, the progress is told while records arrive. */
const PROGRESS_EVERY_MS = 100;

const NOT_TEXTS = 'the record file came to the page in a form it cannot read';

/**
 * One text of a piece: whole lines of the file; `[array, records]`: a run of `records` lines that
 * are each one object, sent as one JSON array (joined by ",\n") to be parsed with one call; or
 * `[heads, data, records]`: a run of `records` lines each written as
 * {"id":"…","at":"…","dev":"…","kind":"…","data":{…}} with no escapes in the four texts, sent as
 * one JSON array of heads and one JSON array of the data (joined by ",\n"). The heads are four
 * values per record in turn, then the run's device and kind texts in an array of their own: the
 * record's id; its at, or 0 when it is the record before's; the places of its dev and its kind
 * among those texts. So each device, kind and repeated time is one string on the page, not one per record.
 */
type PieceText = string | readonly [array: string, records: number] | readonly [heads: string, data: string, records: number];

const isText = (value: unknown): value is string => typeof value === 'string';

const isCount = (value: unknown): boolean => Number.isSafeInteger(value) && (value as number) > 0;

const isPieceText = (text: unknown): text is PieceText =>
  typeof text === 'string' ||
  (Array.isArray(text) && text.length === 2 && typeof text[0] === 'string' && isCount(text[1])) ||
  (Array.isArray(text) && text.length === 3 && typeof text[0] === 'string' && typeof text[1] === 'string' && isCount(text[2]));

function textsOf(answer: unknown): readonly PieceText[] {
  if (!Array.isArray(answer) || !answer.every(isPieceText)) throw new Error(NOT_TEXTS);
  return answer as PieceText[];
}

/** Adds the events read to `events`; answers how many lines were unreadable. */
function addEvents(events: LogEvent[], parsed: ParsedLog): number {
  const read = parsed.events;
  for (let i = 0; i < read.length; i++) events.push(read[i]!);
  return parsed.unreadable;
}

/**
 * Adds the records of an array text to `events`, each element read as its line would be, and answers
 * how many were unreadable. An array that does not parse, or holds another number of values, is read
 * line by line instead, so a damaged line costs only itself.
 */
function addRecords(events: LogEvent[], array: string, records: number): number {
  let values: unknown;
  try {
    values = JSON.parse(array);
  } catch {
    values = null;
  }
  if (!Array.isArray(values) || values.length !== records) {
    return addEvents(events, parseLogText(array.slice(1, -1).split(',\n').join('\n')));
  }
  let unreadable = 0;
  for (let i = 0; i < values.length; i++) {
    const ev = asLogEvent(values[i]);
    if (ev) events.push(ev);
    else unreadable++;
  }
  return unreadable;
}

/** What a text that does not parse reads as. */
const UNPARSED = Symbol('unparsed');

function parsedOr(text: string | undefined): unknown {
  if (text === undefined) return UNPARSED;
  try {
    return JSON.parse(text);
  } catch {
    return UNPARSED;
  }
}

/** A place among a run's names. */
const isPlace = (value: unknown, names: readonly unknown[]): value is number =>
  Number.isInteger(value) && (value as number) >= 0 && (value as number) < names.length;

/**
 * Adds split records to `events`, each made as its line would read, and answers how many were
 * unreadable. A repeated at and every device and kind are one string for all the records that
 * have it. Data that does not parse as one array of that many values is read record by record,
 * so a damaged record costs only itself; heads that do not fit fail the read.
 */
function addSplitRecords(events: LogEvent[], headsText: string, data: string, records: number): number {
  const heads = parsedOr(headsText);
  if (!Array.isArray(heads) || heads.length !== records * 4 + 1) throw new Error(NOT_TEXTS);
  const names: unknown = heads[records * 4];
  if (!Array.isArray(names) || !names.every(isText)) throw new Error(NOT_TEXTS);
  const values = parsedOr(data);
  const whole = Array.isArray(values) && values.length === records;
  const each = whole ? null : data.slice(1, -1).split(',\n');
  if (each && each.length !== records) throw new Error(NOT_TEXTS);
  let unreadable = 0;
  let at: unknown = null;
  for (let i = 0, h = 0; i < records; i++, h += 4) {
    const id: unknown = heads[h];
    const time: unknown = heads[h + 1];
    const dev: unknown = heads[h + 2];
    const kind: unknown = heads[h + 3];
    if (time !== 0) at = time;
    if (!isText(id) || !isText(at) || !isPlace(dev, names) || !isPlace(kind, names)) throw new Error(NOT_TEXTS);
    const value = whole ? (values as unknown[])[i] : parsedOr(each![i]);
    if (value === UNPARSED) {
      unreadable++;
      continue;
    }
    // As the line would read: data that is not a record reads as an empty one.
    events.push({ id, at, dev: names[dev] as string, kind: names[kind] as string, data: isRecord(value) ? value : {} });
  }
  return unreadable;
}

/**
 * How many pieces are asked for ahead of the one being parsed: the next one comes over from the
 * host meanwhile, and the host reads the one after.
 */
const ASKED_AHEAD = 2;

/** An ask whose failure is heard only when it is awaited, not left unheard meanwhile. */
function asked(ask: AskForPiece, piece: number): Promise<unknown> {
  const answer = ask(piece);
  answer.catch(() => {});
  return answer;
}

/**
 * Reads the record log piece by piece, asking for the next pieces before parsing the one in hand.
 * A failed ask fails the read with the host's text; an ask past the end is not listened to.
 */
export async function readLogPieces(ask: AskForPiece, progress?: ReadProgress): Promise<ParsedLog> {
  markLoad('records-asked');
  const events: LogEvent[] = [];
  let unreadable = 0;
  let told = Date.now();
  const asking: Array<Promise<unknown>> = [];
  for (let piece = 0; piece < ASKED_AHEAD; piece++) asking.push(asked(ask, piece));
  for (let next = ASKED_AHEAD; ; next++) {
    const texts = textsOf(await asking.shift());
    if (texts.length === 0) break;
    if (next === ASKED_AHEAD) markLoad('records-first-piece');
    asking.push(asked(ask, next));
    for (const text of texts) {
      if (typeof text === 'string') unreadable += addEvents(events, parseLogText(text));
      else if (text.length === 2) unreadable += addRecords(events, text[0], text[1]);
      else unreadable += addSplitRecords(events, text[0], text[1], text[2]);
    }
    if (progress && Date.now() - told >= PROGRESS_EVERY_MS) {
      await progress(events.length);
      told = Date.now();
    }
  }
  markLoad('records-read');
  return { events, unreadable };
}
