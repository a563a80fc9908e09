// Entries of a list sorted by date that fall within a span, found by halving rather than a scan.
import { firstIndex } from './first-index';

/** The entries dated from `from` to `to` (both included) of a list sorted by `date`, in order. */
export function datedBetween<T extends { date: string }>(sorted: readonly T[], from: string, to: string): T[] {
  const end = `${to}\uffff`;
  return sorted.slice(firstIndex(sorted, (entry) => entry.date < from), firstIndex(sorted, (entry) => entry.date < end));
}
