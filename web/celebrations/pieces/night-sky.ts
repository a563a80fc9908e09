// The night sky of the Halloween scenes: its gradient and glow, the panel, and twinkling stars.
import { rnd } from '../kit/random';
import type { Stage } from '../kit/stage';

/** The gradient with the id, its blur filter "<id>G", and the sky panel (hidden until the scene fades it in). */
export function nightSky(id = 'bcHN'): string {
  return (
    `<defs><linearGradient id="${id}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#1b0f33"/><stop offset="1" stop-color="#3d1f5c"/></linearGradient>` +
    `<filter id="${id}G" x="-60%" y="-60%" width="220%" height="220%"><feGaussianBlur stdDeviation="7"/></filter></defs>` +
    `<rect class="sky" x="2" y="18" width="396" height="280" rx="24" fill="url(#${id})" opacity="0"/>`
  );
}

/** White stars of class tw at random places (whole units) and sizes (one decimal), drawn once. */
export function starField(count: number, y0: number, y1: number, r0: number, r1: number): string {
  let out = '';
  for (let i = 0; i < count; i++) {
    out += `<circle class="tw" cx="${Math.round(rnd(14, 386))}" cy="${Math.round(rnd(y0, y1))}" r="${rnd(r0, r1).toFixed(1)}" fill="#fff"/>`;
  }
  return out;
}

/** 22 white stars of class tw, placed at random once. */
export function twinkleStars(): string {
  return starField(22, 30, 170, 0.7, 1.8);
}

/** Each star's opacity for the moment t: between 0.35 and 1. */
export function twinkle(st: Pick<Stage, 'svg'>, t: number): void {
  st.svg.querySelectorAll('.tw').forEach((star, i) => star.setAttribute('opacity', (0.35 + 0.65 * Math.abs(Math.sin(t / 380 + 1.7 * i))).toFixed(2)));
}

/** The night of a Halloween scene: its sky panel and a group of class night holding the twinkling stars. */
export function nightScene(id: string): string {
  return `${nightSky(id)}<g class="night" opacity="0">${twinkleStars()}</g>`;
}

/** Fades the sky panel and the night in over the first 500 ms and twinkles the stars. */
export function showNight(st: Pick<Stage, 'svg'>, t: number): void {
  const shown = Math.min(1, Math.max(0, t / 500)).toFixed(2);
  st.svg.querySelector('.sky')?.setAttribute('opacity', shown);
  st.svg.querySelector('.night')?.setAttribute('opacity', shown);
  twinkle(st, t);
}
