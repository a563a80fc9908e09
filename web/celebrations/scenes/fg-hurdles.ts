// "Hog Hurdles": a pig in a red headband runs the hurdles, clips the last one, which falls over, and
// still breaks the finish tape.
import { celebKit as K, type SceneFn } from '../kit/celeb-kit';
import { pigFigure } from '../pieces/farm-figures';
import { bannerWords, groundShadow, swingLegs } from '../pieces/motion';
import { FINISH_TAPE, breakTape } from '../pieces/games-set';

export const FGHURDLES_MS = 7400;
export const FGHURDLES_TEXT = 'OVER THE TOP!';
export const HURDLES = [110, 190, 270];
const GROUND = 272;
const TAPE_X = 335;
/** When the pig reaches x 255 (and clips the last hurdle) and x 335 (the tape). */
export const CLIP_MS = ((255 + 70) / 430) * 4300;
export const TAPE_MS = ((TAPE_X + 70) / 430) * 4300;

/** The pig's x over its run, 0..4300 from −70 to 360. */
export function hurdlerX(t: number): number {
  return K.lerp(-70, 360, K.seg(t, 0, 4300));
}

/** How high the pig is at x: a hop 46 high over each hurdle, only 30 over the last. */
export function hurdlerHop(x: number): number {
  for (const [i, h] of HURDLES.entries()) {
    const d = x - h;
    if (Math.abs(d) < 32) return Math.sin(((d + 32) / 64) * Math.PI) * (i === 2 ? 30 : 46);
  }
  return 0;
}

const hurdle = (x: number): string =>
  `<g class="hurdle" data-x="${x}"><path d="M${x - 2} ${GROUND} v-34 M${x + 2} ${GROUND} v-34" stroke="#888" stroke-width="3"/><rect x="${x - 5}" y="${GROUND - 38}" width="10" height="8" fill="#fff" stroke="#e24a3a" stroke-width="2"/>` +
  `<path d="M${x - 10} ${GROUND} h20" stroke="#666" stroke-width="3"/></g>`;

export const fgHurdlesScene: SceneFn = (options = {}) => {
  const text = options.text ?? FGHURDLES_TEXT;
  const st = K.stage(
    `${groundShadow(GROUND)}<path d="M10 ${GROUND + 2} h380" stroke="#c98a5a" stroke-width="6" opacity="0.5"/>${HURDLES.map(hurdle).join('')}` +
      `<path d="M${TAPE_X} ${GROUND} v-84" stroke="#555" stroke-width="3"/><g transform="translate(${TAPE_X},${GROUND - 42})">${FINISH_TAPE}</g>` +
      `<g class="runner">${pigFigure('pg')}<path d="M16 -16 q10 -6 20 -2" stroke="#e24a3a" stroke-width="4" fill="none"/><path d="M16 -16 l-10 4 M16 -16 l-10 -2" stroke="#e24a3a" stroke-width="3"/></g>` +
      `<g class="parts"></g>`,
  );
  const runner = st.q('.runner');
  const last = st.svg.querySelectorAll('.hurdle')[2] ?? null;
  const tape = st.q('.tape');
  const parts = K.particles(st.q('.parts')!);
  const banner = bannerWords(st, text, { size: 44, y: 60 });
  let clipped = false;
  let broke = false;
  K.play(st.wrap, FGHURDLES_MS, (t, dt) => {
    const x = hurdlerX(t);
    const hop = hurdlerHop(x);
    K.tf(runner, `translate(${x.toFixed(1)},${(GROUND - 22 - hop).toFixed(1)})`);
    if (t < 4300) swingLegs(st, ['.pgl1', '.pgl2'], t, 55, 32);
    if (!clipped && t >= CLIP_MS) {
      clipped = true;
      parts.burst(16, 270, GROUND - 34, { kind: 'straw', colors: ['#e8c25a', '#d9a83a'], power: 4, size: 12, ground: GROUND });
    }
    K.tf(last, `rotate(${(84 * K.out(K.seg(t, CLIP_MS, CLIP_MS + 300))).toFixed(1)} ${270 + 10} ${GROUND})`);
    if (!broke && t >= TAPE_MS) {
      broke = true;
      parts.burst(50, TAPE_X, GROUND - 60, { power: 7 });
    }
    breakTape(tape, t >= TAPE_MS ? K.ease(K.seg(t, 4000, 4700)) : 0);
    if (t >= 4300) banner.update(t - 4300);
    parts.update(dt);
  });
};
