// Finding the few events of a long log whose id is in a small set, without
// hashing every id of the log: a pass over the log notes a 16-bit signature of
// each id (its length and last two characters), and only the events whose
// signature is one of the set's are looked up by their id.
import type { LogEvent } from './event';

const SIGNATURES = 1 << 16;

/** A 16-bit signature of the id; equal ids always have equal signatures. */
export function idSignature(id: string): number {
  const n = id.length;
  return ((id.charCodeAt(n - 1) << 8) ^ id.charCodeAt(n - 2) ^ (n << 4)) & 0xffff;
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
