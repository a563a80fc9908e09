// "Pig Surfer": a swell crosses the stock tank and a pig in sunglasses rides it on a surfboard, tilted
// to the slope, spray flying.
import { celebKit as K, type SceneFn } from '../kit/celeb-kit';
import { pigFigure } from '../pieces/farm-figures';
import { chance } from '../pieces/beats';
import { bannerWords } from '../pieces/motion';

export const SURFER_MS = 7400;
export const SURFER_TEXT = 'TOTALLY AWESOME!';

/** Where the crest is at t: from −40 to 440 over 300..5200. */
export function crestX(t: number): number {
  return K.lerp(-40, 440, K.seg(t, 300, 5200));
}

/** The water's height at x: 238 + 5 sin(t / 40 + x / 300), less a hump 46 high within 90 of the crest. */
export function surface(t: number, x: number, crest = crestX(t)): number {
  const d = Math.abs(x - crest);
  const hump = d < 90 ? 46 * (0.5 + 0.5 * Math.cos((Math.PI * d) / 90)) : 0;
  return 238 + 5 * Math.sin(t / 40 + x / 300) - hump;
}

function waterPath(t: number, shift: number, lift: number): string {
  let d = 'M10 290';
  for (let x = 10; x <= 390; x += 10) d += ` L${x} ${(surface(t + shift, x, crestX(t) - shift / 20) - lift).toFixed(1)}`;
  return `${d} L390 290 Z`;
}

export const surferScene: SceneFn = (options = {}) => {
  const text = options.text ?? SURFER_TEXT;
  const st = K.stage(
    `<rect x="4" y="196" width="392" height="98" rx="12" fill="#a9b3bd" stroke="#7d8894" stroke-width="3"/>` +
      `<path class="back" fill="#5aa9d6" opacity="0.6"/><g class="surfer"><ellipse cx="0" cy="0" rx="34" ry="5" fill="#ffb703" stroke="#b07a10" stroke-width="1.5"/>` +
      `<path d="M-30 0 h60" stroke="#e24a3a" stroke-width="2"/><g transform="translate(-4,-28)">${pigFigure('pg')}` +
      `<g class="shades"><rect x="21" y="-16" width="9" height="6" rx="2" fill="#111"/><rect x="31" y="-16" width="8" height="6" rx="2" fill="#111"/><path d="M30 -13 h1" stroke="#111" stroke-width="2"/></g></g></g>` +
      `<path class="front" fill="#3b8fc4" opacity="0.9"/><rect x="4" y="196" width="392" height="98" rx="12" fill="none" stroke="#7d8894" stroke-width="3"/><g class="parts"></g>`,
  );
  const back = st.q('.back');
  const front = st.q('.front');
  const surfer = st.q('.surfer');
  const parts = K.particles(st.q('.parts')!);
  const banner = bannerWords(st, text, { size: 33 });
  K.play(st.wrap, SURFER_MS, (t, dt) => {
    back?.setAttribute('d', waterPath(t, 400, 10));
    front?.setAttribute('d', waterPath(t, 0, 0));
    const x = crestX(t) - 20;
    const y = surface(t, x);
    const slope = (Math.atan2(surface(t, x + 6) - surface(t, x - 6), 12) * 180) / Math.PI;
    surfer?.setAttribute('opacity', t >= 300 && x > -20 && x < 420 ? '1' : '0');
    K.tf(surfer, `translate(${x.toFixed(1)},${(y - 4).toFixed(1)}) rotate(${slope.toFixed(1)})`);
    if (t >= 300 && t < 5200 && chance(0.5)) parts.add({ x: x + 30, y: y - 4, vx: K.rnd(0.5, 2.5), vy: K.rnd(-3, -1), g: 0.15, kind: 'dot', color: K.pick(['#ffffff', '#bfe3f2']), size: K.rnd(3, 6), life: 600 });
    if (t >= 3400) banner.update(t - 3400);
    parts.update(dt);
  });
};
