// The scenes' random draws: one source for every draw, Math.random unless a test seeds it.

let source: () => number = Math.random;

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
