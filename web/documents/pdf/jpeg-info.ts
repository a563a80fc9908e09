// The size and colour form of a JPEG picture, read from its start-of-frame header.

export interface JpegInfo {
  w: number;
  h: number;
  /** One colour component. */
  gray: boolean;
}

function isStartOfFrame(marker: number): boolean {
  return marker >= 0xc0 && marker <= 0xcf && marker !== 0xc4 && marker !== 0xc8 && marker !== 0xcc;
}

/** Width, height and grey or colour of a baseline or progressive JPEG; null when it can't be drawn. */
export function jpegInfo(bytes: Uint8Array): JpegInfo | null {
  if (bytes.length < 2 || bytes[0] !== 0xff || bytes[1] !== 0xd8) return null;
  let pos = 2;
  while (pos + 9 < bytes.length) {
    if (bytes[pos] !== 0xff) {
      pos += 1;
      continue;
    }
    const marker = bytes[pos + 1]!;
    if (marker === 0xd8 || marker === 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {
      pos += 2;
      continue;
    }
    if (isStartOfFrame(marker)) {
      const h = (bytes[pos + 5]! << 8) | bytes[pos + 6]!;
      const w = (bytes[pos + 7]! << 8) | bytes[pos + 8]!;
      const components = bytes[pos + 9]!;
      if (components !== 1 && components !== 3) return null;
      return { w, h, gray: components === 1 };
    }
    const length = (bytes[pos + 2]! << 8) | bytes[pos + 3]!;
    pos += 2 + length;
  }
  return null;
}
