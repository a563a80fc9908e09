// The parent PIN's hash. A 4-digit PIN locks kids mode; it is not a security boundary.

const PBKDF2_ITERATIONS = 150_000;
const FORM = 'pbkdf2-sha256';
/** The fixed prefix of the older unsalted form, still accepted when checking. */
const LEGACY_PREFIX = 'tuv-dab:';

const encoder = new TextEncoder();

function toBase64(bytes: Uint8Array): string {
  let bin = '';
  for (const b of bytes) bin += String.fromCharCode(b);
  return btoa(bin);
}

function fromBase64(text: string): Uint8Array<ArrayBuffer> {
  const bin = atob(text);
  const out = new Uint8Array(bin.length);
  for (let i = 0; i < bin.length; i++) out[i] = bin.charCodeAt(i);
  return out;
}

async function derive(pin: string, salt: Uint8Array<ArrayBuffer>, iterations: number): Promise<Uint8Array> {
  const key = await crypto.subtle.importKey('raw', encoder.encode(pin.trim()), 'PBKDF2', false, ['deriveBits']);
  const bits = await crypto.subtle.deriveBits({ name: 'PBKDF2', hash: 'SHA-256', salt, iterations }, key, 256);
  return new Uint8Array(bits);
}

async function legacyHash(pin: string): Promise<string> {
  const digest = await crypto.subtle.digest('SHA-256', encoder.encode(LEGACY_PREFIX + pin.trim()));
  return Array.from(new Uint8Array(digest), (b) => b.toString(16).padStart(2, '0')).join('');
}

/** A new hash of the PIN with a random salt: "pbkdf2-sha256$<iterations>$<salt>$<hash>". */
export async function hashPin(pin: string): Promise<string> {
  const salt = crypto.getRandomValues(new Uint8Array(16));
  const hash = await derive(pin, salt, PBKDF2_ITERATIONS);
  return `${FORM}$${PBKDF2_ITERATIONS}$${toBase64(salt)}$${toBase64(hash)}`;
}

function sameText(a: string, b: string): boolean {
  if (a.length !== b.length) return false;
  let diff = 0;
  for (let i = 0; i < a.length; i++) diff |= a.charCodeAt(i) ^ b.charCodeAt(i);
  return diff === 0;
}

/** True when the PIN matches a stored hash of either form. */
export async function pinMatches(pin: string, stored: string | null | undefined): Promise<boolean> {
  if (!stored) return false;
  const parts = stored.split('$');
  if (parts[0] === FORM && parts.length === 4) {
    const iterations = Number(parts[1]);
    if (!Number.isInteger(iterations) || iterations < 1) return false;
    try {
      const hash = await derive(pin, fromBase64(parts[2] ?? ''), iterations);
      return sameText(toBase64(hash), parts[3] ?? '');
    } catch {
      return false;
    }
  }
  return sameText(await legacyHash(pin), stored.toLowerCase());
}
