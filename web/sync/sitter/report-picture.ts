// A picture from a sitter's report: only a JPEG or PNG of bounded size and dimensions is decoded,
// and it is stored as a JPEG drawn afresh, never as the bytes that arrived.
import { base64ToBytes } from '../../documents';
import { makePreview } from '../../core/store/picture-images';

/** The largest picture a report may carry (bytes), its longest side and its pixel count. */
export const REPORT_PICTURE_BYTES = 8 * 1024 * 1024;
export const REPORT_PICTURE_SIDE = 8000;
export const REPORT_PICTURE_PIXELS = 40_000_000;
/** The stored picture's longest side. */
export const STORED_SIDE = 1280;

const DATA_URL = /^data:image\/(jpeg|png);base64,([A-Za-z0-9+/]+={0,2})$/;

export interface PictureFacts {
  type: 'jpeg' | 'png';
  width: number;
  height: number;
}

function pngFacts(b: Uint8Array): PictureFacts | null {
  const sig = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a];
  if (b.length < 24 || sig.some((v, i) => b[i] !== v)) return null;
  const view = new DataView(b.buffer, b.byteOffset, b.byteLength);
  return { type: 'png', width: view.getUint32(16), height: view.getUint32(20) };
}

function isFrameMarker(m: number): boolean {
  return m >= 0xc0 && m <= 0xcf && m !== 0xc4 && m !== 0xc8 && m !== 0xcc;
}

function jpegFacts(b: Uint8Array): PictureFacts | null {
  if (b.length < 4 || b[0] !== 0xff || b[1] !== 0xd8) return null;
  let i = 2;
  while (i + 3 < b.length) {
    if (b[i] !== 0xff) return null;
    const marker = b[i + 1]!;
    if (marker === 0xff) {
      i += 1;
      continue;
    }
    const length = (b[i + 2]! << 8) | b[i + 3]!;
    if (isFrameMarker(marker)) {
      if (i + 8 >= b.length) return null;
      return { type: 'jpeg', height: (b[i + 5]! << 8) | b[i + 6]!, width: (b[i + 7]! << 8) | b[i + 8]! };
    }
    if (length < 2) return null;
    i += 2 + length;
  }
  return null;
}

/** What the picture's own header says it is; null for anything but a JPEG or PNG within the bounds. */
export function reportPictureFacts(dataUrl: unknown): PictureFacts | null {
  if (typeof dataUrl !== 'string' || dataUrl.length > REPORT_PICTURE_BYTES * 1.4) return null;
  const m = DATA_URL.exec(dataUrl);
  if (!m) return null;
  let bytes: Uint8Array;
  try {
    bytes = base64ToBytes(m[2]!);
  } catch {
    return null;
  }
  if (bytes.length > REPORT_PICTURE_BYTES) return null;
  const facts = m[1] === 'png' ? pngFacts(bytes) : jpegFacts(bytes);
  if (!facts || facts.width < 1 || facts.height < 1) return null;
  if (Math.max(facts.width, facts.height) > REPORT_PICTURE_SIDE || facts.width * facts.height > REPORT_PICTURE_PIXELS) return null;
  return facts;
}

/** The report's picture redrawn as a JPEG data URL, or null when it is not one we take. */
export async function reportPicture(dataUrl: unknown): Promise<string | null> {
  if (!reportPictureFacts(dataUrl)) return null;
  try {
    const redrawn = await makePreview(dataUrl as string, STORED_SIDE);
    return redrawn.startsWith('data:image/jpeg;base64,') ? redrawn : null;
  } catch {
    return null;
  }
}
