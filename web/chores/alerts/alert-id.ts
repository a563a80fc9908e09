// Fixed numeric ids of planned alerts: the same key always gives the same id, so planning again replaces.

const FNV_OFFSET = 2166136261;
const FNV_PRIME = 16777619;
const ID_SPAN = 2_000_000_000;
const ID_BASE = 1000;

/** 32-bit FNV-1a over the text's UTF-16 code units. */
export function fnv1a(text: string): number {
  let hash = FNV_OFFSET;
  for (let i = 0; i < text.length; i += 1) {
    hash ^= text.charCodeAt(i);
    hash = Math.imul(hash, FNV_PRIME) >>> 0;
  }
  return hash >>> 0;
}

/** A whole number from 1000 to 2,000,000,999 that fits a signed 32-bit number. */
export function alertId(key: string): number {
  return ((fnv1a(key) >>> 1) % ID_SPAN) + ID_BASE;
}
