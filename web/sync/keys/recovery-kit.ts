// The recovery key: version, farm id, farm key and a 2-byte typing check, as 82 symbols.
import { base64ToBytes, bytesToBase64 } from '../../documents';
import { hexOf } from '../relay/digests';
import { base32Decode, base32Encode } from './base32';

export const KIT_VERSION = 1;
const KIT_BYTES = 51;
const BODY_BYTES = 49;

export const KIT_NOT_A_KEY = "That doesn't look like a recovery key - check the letters";
export const KIT_TOO_SHORT = 'The recovery key is too short - it is about 80 letters long';
export const KIT_TYPO = 'That recovery key has a typo - check it against the printed copy';

export interface KitContents {
  farm: string;
  key: string;
}

/** The first two bytes of the SHA-256 of the kit's first 49 bytes. */
export async function kitCheck(body: Uint8Array): Promise<Uint8Array> {
  const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', new Uint8Array(body)));
  return digest.slice(0, 2);
}

function hexBytes(hex: string): Uint8Array | null {
  if (!/^(?:[0-9a-fA-F]{2})*$/.test(hex)) return null;
  return Uint8Array.from(hex.match(/../g) ?? [], (pair) => parseInt(pair, 16));
}

/** "BARNLOW-" and groups of 4 (an existing prefix and every "-" dropped first). */
export function prettyKit(text: string): string {
  const symbols = text.replace(/^\s*barnlow-?/i, '').replace(/-/g, '');
  return 'BARNLOW-' + (symbols.match(/.{1,4}/g) ?? []).join('-');
}

/** The kit text of a farm id (hex) and key (base64), or null when they have the wrong size. */
export async function kitText(farm: string, key: string): Promise<string | null> {
  const id = hexBytes(farm);
  let keyBytes: Uint8Array;
  try {
    keyBytes = base64ToBytes(key);
  } catch {
    return null;
  }
  if (!id || id.length !== 16 || keyBytes.length !== 32) return null;
  const body = new Uint8Array(BODY_BYTES);
  body[0] = KIT_VERSION;
  body.set(id, 1);
  body.set(keyBytes, 17);
  const kit = new Uint8Array(KIT_BYTES);
  kit.set(body);
  kit.set(await kitCheck(body), BODY_BYTES);
  return prettyKit(base32Encode(kit));
}

/** Reads a typed recovery key; fails with the message the person sees. */
export async function parseKit(typed: string): Promise<KitContents> {
  const symbols = typed
    .toUpperCase()
    .replace(/^\s*BARNLOW/, '')
    .replace(/[^0-9A-Z]/g, '')
    .replace(/O/g, '0')
    .replace(/I/g, '1');
  let bytes: Uint8Array;
  try {
    bytes = base32Decode(symbols);
  } catch {
    throw new Error(KIT_NOT_A_KEY);
  }
  if (bytes.length < KIT_BYTES) throw new Error(KIT_TOO_SHORT);
  const body = bytes.slice(0, BODY_BYTES);
  const check = await kitCheck(body);
  if (body[0] !== KIT_VERSION || check[0] !== bytes[49] || check[1] !== bytes[50]) throw new Error(KIT_TYPO);
  return { farm: hexOf(body.slice(1, 17)), key: bytesToBase64(body.slice(17, 49)) };
}
