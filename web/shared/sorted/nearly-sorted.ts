// Stable sort for lists that are mostly in order already, as the farm's records and the indexes
// built from them are.

/**
 * The list sorted by `compare`, stably; the input is left as it is.
 *
 * One pass keeps the entries that come in order and sets aside the ones that came late (behind an
 * entry already kept); only those are sorted, then merged back in. An entry set aside never ties
 * with a kept entry that came after it (that one would have been set aside too), so the merge, which
 * puts a kept entry first on a tie, keeps equal entries in their order. WebKit's sort compares every
 * pair a merge sort does, ordered or not: on a list that is almost in order this does a small part
 * of that work.
 */
export function sortNearlySorted<T>(list: readonly T[], compare: (a: T, b: T) => number): T[] {
  const count = list.length;
  const sorted: T[] = [];
  const late: T[] = [];
  for (let i = 0; i < count; i++) {
    const entry = list[i]!;
    if (sorted.length === 0 || compare(entry, sorted[sorted.length - 1]!) >= 0) sorted.push(entry);
    else late.push(entry);
  }
  if (late.length === 0) return sorted;
  late.sort(compare);
  // Merged from the back into the kept list, grown first to hold both (filled, so its elements stay packed).
  let kept = sorted.length - 1;
  let back = late.length - 1;
  for (let i = 0; i < late.length; i++) sorted.push(late[i]!);
  for (let to = count - 1; back >= 0; to--) {
    sorted[to] = kept >= 0 && compare(sorted[kept]!, late[back]!) > 0 ? sorted[kept--]! : late[back--]!;
  }
  return sorted;
}
