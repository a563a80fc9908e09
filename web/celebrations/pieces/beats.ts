// Moments of a scene's timeline: things that happen once when the clock first passes them, and
// things that happen on a share of frames.
import { draw } from '../kit/random';
import type { ParticleSet } from '../kit/particles';

/** Answers true on the first frame at or after ms, once per moment. */
export function moments(): (t: number, ms: number) => boolean {
  const done = new Set<number>();
  return (t, ms) => {
    if (t < ms || done.has(ms)) return false;
    done.add(ms);
    return true;
  };
}

/** True on about that share of frames. */
export function chance(share: number): boolean {
  return draw() < share;
}

/** True inside the window a ≤ t < b. */
export function within(t: number, a: number, b: number): boolean {
  return t >= a && t < b;
}

/** Height of a hop of the height h repeating every period ms from start (0 outside start..end). */
export function hopping(t: number, start: number, end: number, period: number, h: number): number {
  if (t < start || t >= end) return 0;
  return Math.abs(Math.sin((((t - start) % period) / period) * Math.PI)) * h;
}

/** A word (a cry, a sound) that rises upright from (x, y) and fades: a text particle that neither spins nor turns over. */
export function floatingWord(parts: ParticleSet, word: string, x: number, y: number, color: string, size: number, life = 900, vx = 0.4): void {
  parts.add({ x, y, vx, vy: -0.8, g: 0, kind: word, color, size, rot: 0, vr: 0, vf: 0, flip: 0, life, fade: 300 });
}
