// The parts of an .xlsx file (a ZIP archive) that the workbook reader needs, read through
// the central directory. Every offset and length is checked against the file, and inflating
// stops at a size cap, so a damaged or hostile file fails with one message.
import { INFLATED_TOO_LARGE, inflateChunks } from './inflate';
import { NOT_XLSX, PART_CAP, SheetLimitError, UNPACKS_TOO_LARGE, WORKBOOK_CAP } from './limits';

export { NOT_XLSX, PART_CAP, WORKBOOK_CAP };

const END_SIGNATURE = 0x06054b50;
const ENTRY_SIGNATURE = 0x02014b50;
const LOCAL_SIGNATURE = 0x04034b50;
const END_SIZE = 22;
const MAX_COMMENT = 65_535;
const ENTRY_SIZE = 46;
const LOCAL_SIZE = 30;
const DEFLATE = 8;
/** A stored part is handed on in pieces of this size, like an inflated one. */
const STORED_PIECE = 1024 * 1024;

const KEPT = /^xl\/(?:workbook\.xml|sharedStrings\.xml|_rels\/workbook\.xml\.rels|worksheets\/sheet\d+\.xml)$/;

class Reader {
  private readonly view: DataView;
  constructor(private readonly bytes: Uint8Array) {
    this.view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  }
  /** Throws unless [at, at + n) lies inside the file (and inside `end` when given). */
  need(at: number, n: number, end = this.bytes.length): void {
    if (at < 0 || n < 0 || at + n > end) throw new Error('out of bounds');
  }
  u16(at: number): number {
    this.need(at, 2);
    return this.view.getUint16(at, true);
  }
  u32(at: number): number {
    this.need(at, 4);
    return this.view.getUint32(at, true);
  }
}

function findEnd(bytes: Uint8Array, read: Reader): number {
  const lowest = Math.max(0, bytes.length - END_SIZE - MAX_COMMENT);
  for (let at = bytes.length - END_SIZE; at >= lowest; at--) {
    if (read.u32(at) === END_SIGNATURE) return at;
  }
  throw new Error('no end record');
}

/** A kept part, located but not yet unpacked. */
export interface ZipPart {
  name: string;
  /** 8 for deflate; anything else is taken as stored. */
  method: number;
  /** The part's bytes as they lie in the file. */
  data: Uint8Array;
}

/** The kept parts of the archive, in the central directory's order; throws on a damaged directory. */
export function zipParts(bytes: Uint8Array): ZipPart[] {
  const read = new Reader(bytes);
  const end = findEnd(bytes, read);
  const count = read.u16(end + 10);
  let at = read.u32(end + 16);
  const names = new TextDecoder();
  const parts: ZipPart[] = [];
  for (let i = 0; i < count; i++) {
    read.need(at, ENTRY_SIZE, end);
    if (read.u32(at) !== ENTRY_SIGNATURE) throw new Error('bad entry');
    const method = read.u16(at + 10);
    const size = read.u32(at + 20);
    const nameLength = read.u16(at + 28);
    const extraLength = read.u16(at + 30);
    const commentLength = read.u16(at + 32);
    const local = read.u32(at + 42);
    read.need(at + ENTRY_SIZE, nameLength + extraLength + commentLength, end);
    const name = names.decode(bytes.subarray(at + ENTRY_SIZE, at + ENTRY_SIZE + nameLength));
    at += ENTRY_SIZE + nameLength + extraLength + commentLength;
    if (!KEPT.test(name)) continue;
    read.need(local, LOCAL_SIZE);
    if (read.u32(local) !== LOCAL_SIGNATURE) throw new Error('bad local header');
    const start = local + LOCAL_SIZE + read.u16(local + 26) + read.u16(local + 28);
    read.need(start, size);
    parts.push({ name, method, data: bytes.subarray(start, start + size) });
  }
  return parts;
}

/**
 * Counts the unpacked bytes of every part read from one archive, so that one part stays under
 * its cap and all of them under the workbook's.
 */
export class UnpackedSize {
  private total = 0;
  /** The most the next part may unpack to. */
  nextLimit(): number {
    return Math.min(PART_CAP, WORKBOOK_CAP - this.total);
  }
  add(n: number): void {
    this.total += n;
    if (n > PART_CAP || this.total > WORKBOOK_CAP) throw new SheetLimitError(UNPACKS_TOO_LARGE);
  }
}

/** A part's bytes piece by piece as they come out; throws past the size's limit. */
export async function* partBytes(part: ZipPart, size: UnpackedSize): AsyncGenerator<Uint8Array> {
  if (part.method !== DEFLATE) {
    size.add(part.data.length);
    for (let at = 0; at < part.data.length; at += STORED_PIECE) yield part.data.subarray(at, at + STORED_PIECE);
    return;
  }
  const limit = size.nextLimit();
  let seen = 0;
  try {
    for await (const chunk of inflateChunks(part.data, limit)) {
      seen += chunk.length;
      yield chunk;
    }
  } catch (e) {
    if (e instanceof Error && e.message === INFLATED_TOO_LARGE) throw new SheetLimitError(UNPACKS_TOO_LARGE);
    throw e;
  }
  size.add(seen);
}

async function readEntries(bytes: Uint8Array): Promise<Map<string, string>> {
  const parts = new Map<string, string>();
  const size = new UnpackedSize();
  for (const part of zipParts(bytes)) {
    const decoder = new TextDecoder();
    let text = '';
    for await (const chunk of partBytes(part, size)) text += decoder.decode(chunk, { stream: true });
    parts.set(part.name, text + decoder.decode());
  }
  return parts;
}

/** Part name -> its text, for the workbook, its relationships, shared strings and sheets. */
export async function zipEntries(bytes: Uint8Array): Promise<Map<string, string>> {
  try {
    return await readEntries(bytes);
  } catch (e) {
    if (e instanceof SheetLimitError) throw e;
    throw new Error(NOT_XLSX);
  }
}
