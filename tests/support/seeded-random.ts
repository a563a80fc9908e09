// Repeatable random choices for tests that save records in a random order.

/** A whole number below `n` from a seeded sequence, the same on every run. */
export function seededRandom(seed: number): (n: number) => number {
  let state = seed;
  return (n) => {
    state = (state * 1103515245 + 12345) % 2147483648;
    return state % n;
  };
}
