// Entries of a list sorted by date that fall within a span, found by halving rather than a scan.

/** The entries dated from `from` to `to` (both included) of a list sorted by `date`, in order. */
export function datedBetween<T extends { date: string }>(sorted: readonly T[], from: string, to: string): T[] {
  let lo = 0;
  let hi = sorted.length;
  while (lo < hi) {
    const mid = (lo + hi) >>> 1;
    if (sorted[mid]!.date < from) lo = mid + 1;
    else hi = mid;
  }
  const out: T[] = [];
  for (let i = lo; i < sorted.length && sorted[i]!.date <= to; i += 1) out.push(sorted[i]!);
  return out;
}
