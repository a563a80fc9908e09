// Invite codes: 8 symbols that unlock a sealed invite on the relay for a short time.
import { hexOf } from '../relay/digests';
import { CODE_ALPHABET } from './base32';

export const CODE_LENGTH = 8;
export const CODE_LENGTH_MESSAGE = 'The code is 8 letters / Numbers, like H4XB-R6TN';

const PBKDF2_ITERATIONS = 150_000;
/** The invite key's salt. */
const INVITE_KEY_SALT = 'plover-hay-brambles';
/** The invite lookup's salt, the same in every copy and distinct from the key's. */
const INVITE_LOOKUP_SALT = 'wbq-invite|';

const encoder = new TextEncoder();

/** A new code: each symbol the alphabet's symbol at a random byte mod 32. */
export function newCode(): string {
  return Array.from(crypto.getRandomValues(new Uint8Array(CODE_LENGTH)), (b) => CODE_ALPHABET[b % 32]).join('');
}

/** "XXXX-XXXX". */
export function prettyCode(code: string): string {
  return `${code.slice(0, 4)}-${code.slice(4)}`;
}

/** The code as typed, read as its 8 symbols (capitals, only 0-9 and A-Z, O as 0 and I as 1). */
export function readTypedCode(typed: string): string {
  const code = typed.toUpperCase().replace(/[^0-9A-Z]/g, '').replace(/O/g, '0').replace(/I/g, '1');
  if (code.length !== CODE_LENGTH) throw new Error(CODE_LENGTH_MESSAGE);
  return code;
}

async function pbkdf2(code: string, salt: string, usage: 'key' | 'bits'): Promise<CryptoKey | ArrayBuffer> {
  const base = await crypto.subtle.importKey('raw', encoder.encode(code), 'PBKDF2', false, ['deriveBits', 'deriveKey']);
  const params = { name: 'PBKDF2', hash: 'SHA-256', salt: encoder.encode(salt), iterations: PBKDF2_ITERATIONS };
  if (usage === 'bits') return crypto.subtle.deriveBits(params, base, 256);
  return crypto.subtle.deriveKey(params, base, { name: 'AES-GCM', length: 256 }, false, ['encrypt', 'decrypt']);
}

/** The key that seals and opens the invite of a code. */
export async function inviteKey(code: string): Promise<CryptoKey> {
  return (await pbkdf2(code, INVITE_KEY_SALT, 'key')) as CryptoKey;
}

/**
 * Where the relay keeps the invite of a code: a slow derivation, so that whoever holds the relay's
 * storage can't try every code and open the invite (it holds the farm key).
 */
export async function inviteDigest(code: string): Promise<string> {
  return hexOf(new Uint8Array((await pbkdf2(code, INVITE_LOOKUP_SALT, 'bits')) as ArrayBuffer));
}
