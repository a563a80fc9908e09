// Finding the few events of a long log whose id is in a small set, without
// hashing every id of the log: a pass over the log notes a 16-bit signature of
// each id (from its length and last four characters), and only the events whose
// signature is one of the set's are looked up by their id.
import type { LogEvent } from './event';

const SIGNATURES = 1 << 16;

/**
 * A 16-bit signature of the id; equal ids always have equal signatures. An id ends in its random
 * part: its last four characters, mixed, spread the signatures over all 16 bits (the last two
 * alone gave a big farm's log about 2,300 signatures, so a few hundred voids matched a quarter of
 * its events).
 */
export function idSignature(id: string): number {
  const n = id.length;
  // A character before the start reads as NaN, which the bit operations take as 0.
  const tail = id.charCodeAt(n - 1) ^ (id.charCodeAt(n - 2) << 7) ^ (id.charCodeAt(n - 3) << 14) ^ (id.charCodeAt(n - 4) << 21);
  return Math.imul(tail ^ n, 0x9e3779b1) >>> 16;
}

/**
 * The positions, in order, of the events whose id is one of `ids`; `signatures` holds the
 * signature of each event's id at the same position.
 */
export function positionsWithIds(events: readonly LogEvent[], signatures: Uint16Array, ids: ReadonlySet<string>): number[] {
  const positions: number[] = [];
  if (ids.size === 0) return positions;
  const wanted = new Uint8Array(SIGNATURES);
  for (const id of ids) wanted[idSignature(id)] = 1;
  for (let i = 0; i < signatures.length; i++) {
    if (wanted[signatures[i]!] === 1 && ids.has(events[i]!.id)) positions.push(i);
  }
  return positions;
}
