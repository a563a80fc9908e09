// A sitter link's own secrets: its id, its secret, its PIN, and the address the sitter opens.

/** The sitter's web page (outside the program); the link's id and secret follow "#". */
export const SITTER_PAGE: string = __SITTER_PAGE__;

function base64Url(bytes: Uint8Array): string {
  let text = '';
  for (const b of bytes) text += String.fromCharCode(b);
  return btoa(text).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

function randomBytes(n: number): Uint8Array {
  return crypto.getRandomValues(new Uint8Array(n));
}

/** A new link id: 22 characters. */
export function newSitterId(): string {
  return base64Url(randomBytes(16));
}

/** A new link secret: 32 characters. */
export function newSitterSecret(): string {
  return base64Url(randomBytes(24));
}

/** A new PIN, 1000 to 9999. */
export function newSitterPin(): string {
  const [n] = crypto.getRandomValues(new Uint32Array(1));
  return String(1000 + (n! % 9000));
}

/** The address the sitter opens; the PIN is never in it. */
export function sitterLinkUrl(sid: string, secret: string): string {
  return `${SITTER_PAGE}#${sid}.${secret}`;
}

