// "Rooster Weightlifter": a rooster strains at a barbell with a giant egg on each end, cleans it to his
// chest and presses it over his head.
import { celebKit as K, type SceneFn } from '../kit/celeb-kit';
import { henFigure } from '../pieces/farm-figures';
import { chance, moments } from '../pieces/beats';
import { bannerWords, groundShadow } from '../pieces/motion';

export const LIFTER_MS = 7400;
export const LIFTER_TEXT = 'STRONG WORK!';
const GROUND = 262;
const FLOOR_BAR = GROUND - 28;
const CHEST = GROUND - 70;
const OVERHEAD = GROUND - 128;

/** The bar's height at t: 15 % of the way to the chest while straining, the chest, then overhead. */
export function barY(t: number): number {
  if (t < 2600) return K.lerp(FLOOR_BAR, CHEST, 0.15 * K.seg(t, 800, 1200));
  if (t < 3400) return K.lerp(K.lerp(FLOOR_BAR, CHEST, 0.15), CHEST, K.out(K.seg(t, 2600, 3000)));
  return K.lerp(CHEST, OVERHEAD, K.back(K.seg(t, 3400, 3900)));
}

export const lifterScene: SceneFn = (options = {}) => {
  const text = options.text ?? LIFTER_TEXT;
  const egg = (x: number) => `<ellipse cx="${x}" cy="0" rx="22" ry="28" fill="#fbf3e4" stroke="#c9b89a" stroke-width="2"/>`;
  const st = K.stage(
    `${groundShadow(GROUND + 4)}<g class="rooster">${henFigure('lf', '#c0582a', '#7a2e12')}` +
      `<path d="M10 -22 q2 -12 6 -3 q3 -12 6 -2 q4 -10 6 3 z" fill="#e02a1a"/>` +
      `<path class="squint" d="M15 -15 l3 2 l-3 2" stroke="#222" stroke-width="1.5" fill="none" opacity="0"/></g>` +
      `<g class="bar"><path d="M-92 0 h184" stroke="#555" stroke-width="5" stroke-linecap="round"/>${egg(-92)}${egg(92)}</g><g class="parts"></g>`,
  );
  const rooster = st.q('.rooster');
  const bar = st.q('.bar');
  const eye = st.q('.lf .he');
  const wing = st.q('.lf .hw');
  const squint = st.q('.squint');
  const parts = K.particles(st.q('.parts')!);
  const banner = bannerWords(st, text, { size: 46 });
  const at = moments();
  K.play(st.wrap, LIFTER_MS, (t, dt) => {
    const straining = t >= 800 && t < 2600;
    const tremble = straining ? Math.sin(t / 15) * 1.5 : 0;
    const y = barY(t);
    K.tf(bar, `translate(${(200 + tremble).toFixed(1)},${y.toFixed(1)}) rotate(${(tremble * 0.6).toFixed(1)})`);
    const crouch = straining ? 6 : t < 3400 ? 3 : 0;
    K.tf(rooster, `translate(200,${GROUND - 36 + crouch}) scale(1.5,${(1.5 - crouch / 40).toFixed(3)})`);
    K.tf(wing, `rotate(${(-110 * K.seg(t, 2600, 3900)).toFixed(1)} 4 -2)`);
    eye?.setAttribute('opacity', straining ? '0' : '1');
    squint?.setAttribute('opacity', straining ? '1' : '0');
    if (straining && chance(0.25)) parts.add({ x: 200 + K.rnd(10, 40), y: GROUND - 80, vx: K.rnd(-1.5, 1.5), vy: K.rnd(-2.5, -1), g: 0.2, kind: 'dot', color: '#7fd1ff', size: 5, life: 600 });
    if (at(t, 3900)) {
      parts.burst(60, 200, 110, { power: 7 });
      parts.burst(14, 200, OVERHEAD, { kind: 'star', color: '#ffd23f', power: 5 });
    }
    if (t >= 3900) banner.update(t - 3900);
    parts.update(dt);
  });
};
