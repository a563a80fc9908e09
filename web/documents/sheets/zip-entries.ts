// The parts of an .xlsx file (a ZIP archive) that the workbook reader needs, read through
// the central directory. Every offset and length is checked against the file, and inflating
// stops at a size cap, so a damaged or hostile file fails with one message.
import { inflateRaw } from './inflate';

export const NOT_XLSX = 'Not an .xlsx file';
/** Inflated size caps: one part, and all kept parts together. */
export const PART_CAP = 64 * 1024 * 1024;
export const WORKBOOK_CAP = 128 * 1024 * 1024;

const END_SIGNATURE = 0x06054b50;
const ENTRY_SIGNATURE = 0x02014b50;
const LOCAL_SIGNATURE = 0x04034b50;
const END_SIZE = 22;
const MAX_COMMENT = 65_535;
const ENTRY_SIZE = 46;
const LOCAL_SIZE = 30;
const DEFLATE = 8;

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

async function readEntries(bytes: Uint8Array): Promise<Map<string, string>> {
  const read = new Reader(bytes);
  const end = findEnd(bytes, read);
  const count = read.u16(end + 10);
  let at = read.u32(end + 16);
  const names = new TextDecoder();
  const utf8 = new TextDecoder();
  const parts = new Map<string, string>();
  let inflated = 0;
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
    let data = bytes.subarray(start, start + size);
    if (method === DEFLATE) data = await inflateRaw(data, Math.min(PART_CAP, WORKBOOK_CAP - inflated));
    inflated += data.length;
    if (data.length > PART_CAP || inflated > WORKBOOK_CAP) throw new Error('too large');
    parts.set(name, utf8.decode(data));
  }
  return parts;
}

/** Part name -> its text, for the workbook, its relationships, shared strings and sheets. */
export async function zipEntries(bytes: Uint8Array): Promise<Map<string, string>> {
  try {
    return await readEntries(bytes);
  } catch {
    throw new Error(NOT_XLSX);
  }
}
