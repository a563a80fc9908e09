// Winter weather for the Christmas scenes: snowflakes falling from the top of the drawing.
import { rnd } from '../kit/random';
import type { ParticleSet } from '../kit/particles';
import { shapedParticle } from './shaped-particle';

const FLAKE_COLOUR = '#7ab8e8';

/** The ❄ sign's shape as three crossed lines: a text flake drawn through the symbol font halves the frame rate. */
function flake(size: number): string {
  const r = (size / 2).toFixed(1);
  const arms = [0, 60, 120].map((a) => `<line x1="0" y1="-${r}" x2="0" y2="${r}" transform="rotate(${a})"/>`).join('');
  return `<g stroke="${FLAKE_COLOUR}" stroke-width="1.4" stroke-linecap="round">${arms}</g>`;
}

/** One snowflake (size 9..14) at the top, falling at `speed` per 16 ms without gravity, drifting and swaying. */
export function snowflake(parts: ParticleSet, speed = 0.7): void {
  shapedParticle(parts, { x: rnd(10, 390), y: 0, vx: rnd(-0.3, 0.3), vy: speed, g: 0, drag: 1, sway: 0.8, vr: rnd(-2, 2), life: 4000, fade: 800 }, flake(rnd(9, 14)));
}
