// The proofs a device sends the relay, and the form in which ids travel.
import { deviceId } from '../../core/store/records';

/** Fixed prefixes, the same in every copy of the program (the relay compares what copies send). */
export const TOKEN_PREFIX = 'wbq-tok-1|';
export const DEVICE_PREFIX = 'wbqdev1|';

const RELAY_ID_CHARS = 80;
const encoder = new TextEncoder();

export function hexOf(bytes: Uint8Array): string {
  let out = '';
  for (const b of bytes) out += b.toString(16).padStart(2, '0');
  return out;
}

/** Lower-case hexadecimal SHA-256 of the UTF-8 text. */
export async function sha256Hex(text: string): Promise<string> {
  return hexOf(new Uint8Array(await crypto.subtle.digest('SHA-256', encoder.encode(text))));
}

/** The farm key's proof: header `X-WBQ-Token` and the `tok` of `create`. */
export function tokenDigest(key: string): Promise<string> {
  return sha256Hex(TOKEN_PREFIX + key);
}

/** A device's proof within one farm: header `X-WBQ-Dev` and the `dev` of device actions. */
export function deviceDigest(farm: string, device: string = deviceId()): Promise<string> {
  return sha256Hex(`${DEVICE_PREFIX}${farm}|${device}`);
}

/** An id as it travels: every character but A-Z, a-z, 0-9, "_" and "-" becomes "_". */
export function relayId(id: string): string {
  return id.replace(/[^A-Za-z0-9_-]/g, '_');
}

/** An event's id as it travels: its relay id, cut to 80 characters (the sealed event keeps the real one). */
export function eventRelayId(id: string): string {
  return relayId(id).slice(0, RELAY_ID_CHARS);
}
