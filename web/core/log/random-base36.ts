// Random base-36 text from the platform's secure random bytes, every character equally likely.

const LIMIT = 252; // 7 × 36: bytes from here up would favour the first characters, so they are drawn again

/** `n` random characters of 0-9a-z; `fill` stands in for the platform's random bytes in tests. */
export function randomBase36(n: number, fill: (bytes: Uint8Array<ArrayBuffer>) => Uint8Array = (b) => crypto.getRandomValues(b)): string {
  let out = '';
  while (out.length < n) {
    for (const b of fill(new Uint8Array(n - out.length + 8))) {
      if (b < LIMIT && out.length < n) out += (b % 36).toString(36);
    }
  }
  return out;
}
