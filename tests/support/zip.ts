// Writes ZIP archives for reader tests: stored or deflated parts, with fields that a test may spoil.
import { createDeflateRaw, deflateRawSync } from 'node:zlib';

export interface ZipPart {
  name: string;
  data: Uint8Array | string;
  /** Deflate the data (default); false stores it. */
  deflate?: boolean;
  /** Bytes to write in place of the compressed data (the sizes follow them). */
  raw?: Uint8Array;
}

export interface ZipSpoil {
  /** The entry count written into the end record. */
  count?: number;
  /** The central directory offset written into the end record. */
  directoryAt?: number;
}

export function zip(parts: readonly ZipPart[], spoil: ZipSpoil = {}): Uint8Array {
  const out: Buffer[] = [];
  const directory: Buffer[] = [];
  let offset = 0;
  for (const part of parts) {
    const name = Buffer.from(part.name, 'utf8');
    const plain = typeof part.data === 'string' ? Buffer.from(part.data, 'utf8') : Buffer.from(part.data);
    const method = part.deflate === false ? 0 : 8;
    const body = part.raw ? Buffer.from(part.raw) : method === 8 ? deflateRawSync(plain) : plain;
    const local = Buffer.alloc(30);
    local.writeUInt32LE(0x04034b50, 0);
    local.writeUInt16LE(20, 4);
    local.writeUInt16LE(method, 8);
    local.writeUInt32LE(body.length, 18);
    local.writeUInt32LE(plain.length, 22);
    local.writeUInt16LE(name.length, 26);
    const entry = Buffer.alloc(46);
    entry.writeUInt32LE(0x02014b50, 0);
    entry.writeUInt16LE(20, 4);
    entry.writeUInt16LE(20, 6);
    entry.writeUInt16LE(method, 10);
    entry.writeUInt32LE(body.length, 20);
    entry.writeUInt32LE(plain.length, 24);
    entry.writeUInt16LE(name.length, 28);
    entry.writeUInt32LE(offset, 42);
    out.push(local, name, body);
    directory.push(entry, name);
    offset += local.length + name.length + body.length;
  }
  const dir = Buffer.concat(directory);
  const end = Buffer.alloc(22);
  end.writeUInt32LE(0x06054b50, 0);
  end.writeUInt16LE(spoil.count ?? parts.length, 8);
  end.writeUInt16LE(spoil.count ?? parts.length, 10);
  end.writeUInt32LE(dir.length, 12);
  end.writeUInt32LE(spoil.directoryAt ?? offset, 16);
  return new Uint8Array(Buffer.concat([...out, dir, end]));
}

/**
 * Raw deflate data of `head`, then `unit` `count` times, then `tail`, without the whole text ever
 * being held: for zip bombs and huge parts that the readers must stop early.
 */
export async function deflateRepeated(head: string, unit: string, count: number, tail: string): Promise<Uint8Array> {
  const deflate = createDeflateRaw({ level: 9 });
  const out: Buffer[] = [];
  deflate.on('data', (chunk: Buffer) => out.push(chunk));
  const ended = new Promise<void>((resolve, reject) => {
    deflate.on('end', resolve);
    deflate.on('error', reject);
  });
  const write = (data: Buffer): Promise<void> =>
    new Promise((resolve) => {
      if (deflate.write(data)) resolve();
      else deflate.once('drain', resolve);
    });
  await write(Buffer.from(head, 'utf8'));
  const perWrite = Math.max(1, Math.floor((1024 * 1024) / Math.max(1, unit.length)));
  const block = Buffer.from(unit.repeat(Math.min(perWrite, count)), 'utf8');
  let left = count;
  while (left >= perWrite) {
    await write(block);
    left -= perWrite;
  }
  if (left > 0) await write(Buffer.from(unit.repeat(left), 'utf8'));
  deflate.end(Buffer.from(tail, 'utf8'));
  await ended;
  return new Uint8Array(Buffer.concat(out));
}
