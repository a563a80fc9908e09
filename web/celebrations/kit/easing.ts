// Easing and interpolation: every phase of a scene is seg(t, start, end) shaped by one of these.

export function clamp(x: number, lo = 0, hi = 1): number {
  return x < lo ? lo : x > hi ? hi : x;
}

/** The progress of x through the span a..b, limited to 0..1. */
export function seg(x: number, a: number, b: number): number {
  return clamp((x - a) / (b - a));
}

/** Quadratic ease in and out. */
export function ease(x: number): number {
  const v = clamp(x);
  return v < 0.5 ? 2 * v * v : 1 - (2 - 2 * v) ** 2 / 2;
}

/** Cubic ease out. */
export function out(x: number): number {
  return 1 - (1 - clamp(x)) ** 3;
}

/** Cubic ease in. */
export function inn(x: number): number {
  return clamp(x) ** 3;
}

/** Elastic ease out: overshoots above 1 and settles. */
export function elastic(x: number): number {
  if (x <= 0) return 0;
  if (x >= 1) return 1;
  return 2 ** (-10 * x) * Math.sin(((10 * x - 0.75) * 2 * Math.PI) / 3) + 1;
}

/** Ease out with overshoot. */
export function back(x: number): number {
  const v = clamp(x);
  const c = 1.70158;
  return 1 + (c + 1) * (v - 1) ** 3 + c * (v - 1) ** 2;
}

/** a..b at t, t not limited. */
export function lerp(a: number, b: number, t: number): number {
  return a + (b - a) * t;
}
