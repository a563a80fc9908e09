// Writes ZIP archives for reader tests: stored or deflated parts, with fields that a test may spoil.
import { deflateRawSync } from 'node:zlib';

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
