// The sealed envelope: AES-256-GCM through Web Crypto with a fresh 12-byte IV, both in base64.
import { base64ToBytes, bytesToBase64 } from '../../documents';

export interface Sealed {
  iv: string;
  data: string;
}

const encoder = new TextEncoder();
const decoder = new TextDecoder('utf-8', { fatal: true });
const farmKeys = new Map<string, Promise<CryptoKey>>();

/** The farm key as an AES-GCM key, imported once per key text. */
export function importFarmKey(keyText: string): Promise<CryptoKey> {
  let key = farmKeys.get(keyText);
  if (!key) {
    key = crypto.subtle.importKey('raw', base64ToBytes(keyText), 'AES-GCM', false, ['encrypt', 'decrypt']);
    key.catch(() => farmKeys.delete(keyText));
    farmKeys.set(keyText, key);
  }
  return key;
}

export async function sealWith(key: CryptoKey, plaintext: string): Promise<Sealed> {
  const iv = crypto.getRandomValues(new Uint8Array(12));
  const data = await crypto.subtle.encrypt({ name: 'AES-GCM', iv }, key, encoder.encode(plaintext));
  return { iv: bytesToBase64(iv), data: bytesToBase64(new Uint8Array(data)) };
}

/** The plaintext; fails when the tag doesn't verify. */
export async function openWith(key: CryptoKey, iv: string, data: string): Promise<string> {
  const plain = await crypto.subtle.decrypt({ name: 'AES-GCM', iv: base64ToBytes(iv) }, key, base64ToBytes(data));
  return decoder.decode(plain);
}

/** Seals a text under the farm key. */
export async function lock(keyText: string, plaintext: string): Promise<Sealed> {
  return sealWith(await importFarmKey(keyText), plaintext);
}

/** Opens a sealed text with the farm key. */
export async function unlock(keyText: string, iv: string, data: string): Promise<string> {
  return openWith(await importFarmKey(keyText), iv, data);
}
