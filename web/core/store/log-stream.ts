// The record log read as it arrives from the host: whole lines are parsed as they come in,
// so the whole text is never held at once.
import { parseLogText, type ParsedLog } from '../log/event';
import { markLoad } from '../load-marks';
import { LogByteReader } from './log-bytes';

/** Told how many records have been read so far; the reading waits for what it answers. */
export type ReadProgress = (records: number) => void | Promise<void>;

/** How often, at most, the progress is told while records arrive. */
const PROGRESS_EVERY_MS = 100;

/** The type of an answer that holds the record log packed with gzip. */
const PACKED_TYPE = 'application/gzip';

/** The answer's body, unpacked as it arrives when the host packed it. */
function bodyOf(response: Response): ReadableStream<Uint8Array> | null {
  const body = response.body;
  if (!body || !(response.headers.get('Content-Type') ?? '').startsWith(PACKED_TYPE)) return body;
  return body.pipeThrough(new DecompressionStream('gzip'));
}

/**
 * Reads a response holding the record log, plain or packed with gzip; a failed answer fails with
 * the host's text, a packed one that doesn't unpack fails the read.
 */
export async function readLogResponse(response: Response, progress?: ReadProgress): Promise<ParsedLog> {
  if (!response.ok) {
    const text = await response.text().catch(() => '');
    throw new Error(text || `the record file couldn't be read (${response.status})`);
  }
  const body = bodyOf(response)?.getReader();
  if (!body) {
    const read = parseLogText(await response.text());
    markLoad('records-read');
    return read;
  }
  const reader = new LogByteReader();
  let told = Date.now();
  let first = true;
  for (;;) {
    const { done, value } = await body.read();
    if (done) break;
    if (first) markLoad('records-first-piece');
    first = false;
    reader.add(value);
    if (progress && Date.now() - told >= PROGRESS_EVERY_MS) {
      await progress(reader.count);
      told = Date.now();
    }
  }
  const read = reader.finish();
  markLoad('records-read');
  return read;
}

/** Fetches and reads the record log the host streams at `address`. */
export async function readLogStream(address: string, progress?: ReadProgress): Promise<ParsedLog> {
  markLoad('records-asked');
  return readLogResponse(await fetch(address, { cache: 'no-store' }), progress);
}
