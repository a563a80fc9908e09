// The scenes' random draws: one source for every draw, Math.random unless a test seeds it.

let source: () => number = Math.random;

/** A repeatable generator of uniform numbers in [0, 1) from a 32-bit seed (mulberry32). */
export function seededRandom(seed: number): () => number {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

/** Every later draw comes from this source (a seeded one in tests); none puts Math.random back. */
export function setRandomSource(next?: () => number): void {
  source = next ?? Math.random;
}

/** One uniform draw in [0, 1). */
export function draw(): number {
  return source();
}

/** a + r × (b − a), r uniform in [0, 1). */
export function rnd(a: number, b: number): number {
  return a + draw() * (b - a);
}

/** A member of the list at floor(r × length). */
export function pick<T>(list: readonly T[]): T {
  return list[Math.floor(draw() * list.length)]!;
}
