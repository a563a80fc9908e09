// Timing of the Node benchmarks: the least time of a few rounds, and the growth from size to size.

const collect = (globalThis as { gc?: () => void }).gc;

/**
 * The least time in ms of `rounds` rounds of `repeat` runs (per run); with --expose-gc each round
 * starts after a collection, so the figures show the work and not the heap.
 */
export function best(run: () => void, rounds = 7, repeat = 1): number {
  let least = Number.POSITIVE_INFINITY;
  for (let i = 0; i < rounds; i++) {
    collect?.();
    const t = performance.now();
    for (let k = 0; k < repeat; k++) run();
    least = Math.min(least, (performance.now() - t) / repeat);
  }
  return least;
}

/** Times at sizes a doubling apart, with the growth of each step. */
export function steps(label: string, times: readonly number[], unit = 'ms', digits = 1): string {
  const shown = times.map((t) => `${t.toFixed(digits)} ${unit}`).join(' -> ');
  const growth = times.slice(1).map((t, i) => `x${(t / times[i]!).toFixed(2)}`).join(', ');
  return `  ${label}: ${shown}  (${growth} for x2)`;
}
