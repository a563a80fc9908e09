// The record log's bytes read into events as they arrive, whole lines at a time.
//
// WebKit's UTF-8 decoder is fast only while what it decodes stays within one byte per character:
// one character beyond that (a name with an emoji, a typographic quote) turns the whole text it
// decodes into two-byte characters on a path some fifty times slower, and every value parsed from
// that text is kept in two-byte characters too. So runs of plain ASCII lines are decoded together,
// and each line holding other characters is decoded on its own. A line feed byte is never part of
// a multi-byte character, so decoding line by line gives exactly the text of decoding it all.
import { joinBytes } from '../bytes';
import { parseLogText, type LogEvent, type ParsedLog } from '../log/event';

const LINE_FEED = 0x0a;
/** The byte order mark some editors put at the start of a file; dropped there, as a decoder does. */
const BYTE_ORDER_MARK = [0xef, 0xbb, 0xbf] as const;

/** The first byte at or after `from` (before `end`) that is not ASCII; `end` when there is none. */
function firstWideByte(bytes: Uint8Array, from: number, end: number): number {
  for (let i = from; i < end; i++) if (bytes[i]! >= 0x80) return i;
  return end;
}

/**
 * Takes the log's bytes piece by piece and parses each run of whole lines as soon as it is in; the
 * bytes of a line still open wait for the next piece. The result equals `parseLogText` of the
 * whole file decoded as UTF-8 (a leading byte order mark dropped, bad bytes as U+FFFD).
 */
export class LogByteReader {
  private readonly events: LogEvent[] = [];
  private unreadable = 0;
  /** The pieces of the line still open, kept as they came, joined once its end is in. */
  private open: Uint8Array[] = [];
  private atStart = true;
  private readonly decoder = new TextDecoder('utf-8', { ignoreBOM: true });

  /** Records read so far. */
  get count(): number {
    return this.events.length;
  }

  add(bytes: Uint8Array): void {
    let from = 0;
    if (this.open.length > 0) {
      const end = bytes.indexOf(LINE_FEED);
      if (end < 0) {
        this.open.push(bytes.slice());
        return;
      }
      this.open.push(bytes.subarray(0, end + 1));
      const line = joinBytes(this.open);
      this.open = [];
      this.takeLines(line, 0, line.length);
      from = end + 1;
    }
    const last = bytes.lastIndexOf(LINE_FEED);
    if (last >= from) {
      this.takeLines(bytes, from, last + 1);
      from = last + 1;
    }
    // A copy, so the piece it came in can go.
    if (from < bytes.length) this.open.push(bytes.slice(from));
  }

  /** The last line, even without its line feed, and everything read. */
  finish(): ParsedLog {
    if (this.open.length > 0) {
      const line = joinBytes(this.open);
      this.open = [];
      this.takeLines(line, 0, line.length);
    }
    return { events: this.events, unreadable: this.unreadable };
  }

  /** Reads the whole lines in `bytes` from `from` to `end`. */
  private takeLines(bytes: Uint8Array, from: number, end: number): void {
    let start = from;
    if (this.atStart) {
      this.atStart = false;
      if (end - start >= 3 && BYTE_ORDER_MARK.every((b, i) => bytes[start + i] === b)) start += 3;
    }
    while (start < end) {
      const wide = firstWideByte(bytes, start, end);
      if (wide === end) {
        this.takeText(bytes.subarray(start, end));
        return;
      }
      const lineStart = wide === 0 ? 0 : bytes.lastIndexOf(LINE_FEED, wide - 1) + 1;
      const feed = bytes.indexOf(LINE_FEED, wide);
      const lineEnd = feed < 0 || feed >= end ? end : feed + 1;
      if (lineStart > start) this.takeText(bytes.subarray(start, lineStart));
      this.takeText(bytes.subarray(Math.max(lineStart, start), lineEnd));
      start = lineEnd;
    }
  }

  private takeText(bytes: Uint8Array): void {
    const parsed = parseLogText(this.decoder.decode(bytes));
    const read = parsed.events;
    for (let i = 0; i < read.length; i++) this.events.push(read[i]!);
    this.unreadable += parsed.unreadable;
  }
}
