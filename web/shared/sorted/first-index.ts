// Halving search over a sorted list.

/**
 * The first position whose entry is not `before` (the list's length when every entry is): `before`
 * must hold for a leading run of the list and for nothing after it, as it does for "dated before a
 * day" on a list sorted by date.
 */
export function firstIndex<T>(sorted: readonly T[], before: (entry: T) => boolean): number {
  let lo = 0;
  let hi = sorted.length;
  while (lo < hi) {
    const mid = (lo + hi) >>> 1;
    if (before(sorted[mid]!)) lo = mid + 1;
    else hi = mid;
  }
  return lo;
}

/** Puts the entry into a list sorted by `compare`, after every entry that sorts before it or with it; gives its position. */
export function insertSorted<T>(sorted: T[], entry: T, compare: (a: T, b: T) => number): number {
  const at = firstIndex(sorted, (other) => compare(other, entry) <= 0);
  sorted.splice(at, 0, entry);
  return at;
}
