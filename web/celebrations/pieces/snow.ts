// Winter weather for the Christmas scenes: snowflakes falling from the top of the drawing.
import { rnd } from '../kit/random';
import type { ParticleSet } from '../kit/particles';

/** One snowflake at the top, falling at `speed` per 16 ms without gravity, drifting and swaying. */
export function snowflake(parts: ParticleSet, speed = 0.7): void {
  parts.add({ x: rnd(10, 390), y: 0, vx: rnd(-0.3, 0.3), vy: speed, g: 0, drag: 1, sway: 0.8, vr: rnd(-2, 2), life: 4000, fade: 800, kind: '❄', color: '#7ab8e8', size: rnd(9, 14) });
}
