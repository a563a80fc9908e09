// The key that seals a sitter's guide and reports: derived from the link's secret and PIN, once per link.
import { openWith, sealWith, type Sealed } from '../keys/seal';

const SALT = 'heron-paddocks-v2';
const ROUNDS = 120_000;
const encoder = new TextEncoder();
const keys = new Map<string, Promise<CryptoKey>>();

async function derive(secret: string, pin: string): Promise<CryptoKey> {
  const base = await crypto.subtle.importKey('raw', encoder.encode(`${secret}|${pin}`), 'PBKDF2', false, ['deriveKey']);
  return crypto.subtle.deriveKey(
    { name: 'PBKDF2', hash: 'SHA-256', salt: encoder.encode(SALT), iterations: ROUNDS },
    base,
    { name: 'AES-GCM', length: 256 },
    false,
    ['encrypt', 'decrypt'],
  );
}

/** The link's AES-GCM key, derived once per sid, secret and PIN. */
export function sitterKey(sid: string, secret: string, pin: string): Promise<CryptoKey> {
  const cacheKey = JSON.stringify([sid, secret, pin]);
  let key = keys.get(cacheKey);
  if (!key) {
    key = derive(secret, pin);
    key.catch(() => keys.delete(cacheKey));
    keys.set(cacheKey, key);
  }
  return key;
}

export interface SitterKeyed {
  sid: string;
  secret: string;
  pin: string;
}

export async function sealForSitter(link: SitterKeyed, value: unknown): Promise<Sealed> {
  return sealWith(await sitterKey(link.sid, link.secret, link.pin), JSON.stringify(value));
}

/** The opened JSON; fails when the item wasn't sealed with this link's key. */
export async function openFromSitter(link: SitterKeyed, iv: string, data: string): Promise<unknown> {
  return JSON.parse(await openWith(await sitterKey(link.sid, link.secret, link.pin), iv, data)) as unknown;
}
