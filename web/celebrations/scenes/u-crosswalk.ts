// "Crosswalk Chicken": a hen with a tote of vegetables waits at the kerb, the signal changes to WALK
// and she struts across the zebra stripes towards us.
import { celebKit as K, type SceneFn } from '../kit/celeb-kit';
import { henFigure } from '../pieces/farm-figures';
import { floatingWord, within } from '../pieces/beats';
import { bannerWords } from '../pieces/motion';
import { CARROT, GREENS, citySkyline } from '../pieces/city-set';

export const UCROSSWALK_MS = 7600;
export const UCROSSWALK_TEXT = 'CROSSED IT OFF!';
export const WALK_MS = 2400;

/** The hen's place and size: walks up 0..900, waits, struts across 2600..4600 coming nearer (0.8 → 1.05). */
export function crosserAt(t: number): { x: number; y: number; scale: number } {
  if (t < 2600) return { x: K.lerp(-30, 60, K.out(K.seg(t, 0, 900))), y: 222, scale: 0.8 };
  const p = K.seg(t, 2600, 4600);
  return { x: K.lerp(60, 340, p), y: K.lerp(222, 250, p), scale: K.lerp(0.8, 1.05, p) };
}

export const uCrosswalkScene: SceneFn = (options = {}) => {
  const text = options.text ?? UCROSSWALK_TEXT;
  const stripes = Array.from({ length: 7 }, (_, i) => `<path d="M${96 + i * 32} 212 l-10 76 h18 l10 -76 z" fill="#f4f4f4"/>`).join('');
  const st = K.stage(
    `<rect x="2" y="18" width="396" height="280" rx="24" fill="#e6eef8"/>${citySkyline(196, 5)}<rect x="2" y="196" width="396" height="16" fill="#c9ccd2"/><rect x="2" y="212" width="396" height="84" fill="#5a5d64"/>${stripes}` +
      `<g transform="translate(352,110)"><rect x="-3" y="0" width="6" height="100" fill="#444"/><rect x="-16" y="-36" width="32" height="40" rx="4" fill="#222"/>` +
      `<g class="stop"><path d="M-6 -26 h10 v14 h-10 z" fill="#ff6a2a"/></g><g class="walk" opacity="0"><circle cx="0" cy="-28" r="3" fill="#fff"/><path d="M0 -25 v9 l-4 7 M0 -16 l4 7 M-4 -22 h8" stroke="#fff" stroke-width="2" fill="none"/></g></g>` +
      `<g class="hen">${henFigure('hn', '#fff', '#9a9a9a')}<g transform="translate(-6,2)"><path d="M-10 -4 h18 l-2 18 h-14 z" fill="#d9c4a0" stroke="#8a6a3a"/><g transform="translate(-6,-4) scale(0.6)">${GREENS}</g><g transform="translate(2,-2) scale(0.7)">${CARROT}</g></g></g>` +
      `<g class="parts"></g>`,
  );
  const hen = st.q('.hen');
  const legs = st.q('.hn .hlegs');
  const stop = st.q('.stop');
  const walk = st.q('.walk');
  const parts = K.particles(st.q('.parts')!);
  const banner = bannerWords(st, text, { size: 40, y: 60, fill: '#fff', stroke: '#333' });
  K.play(st.wrap, UCROSSWALK_MS, (t, dt) => {
    const { x, y, scale } = crosserAt(t);
    const strut = t >= 2600 && t < 4600 ? Math.abs(Math.sin(t / 90)) * 4 : 0;
    K.tf(hen, `translate(${x.toFixed(1)},${(y - strut).toFixed(1)}) scale(${scale.toFixed(3)})`);
    const tapping = t >= 900 && t < 2600 && Math.sin(t / 80) > 0;
    K.tf(legs, tapping ? 'rotate(-12 5 14)' : '');
    const go = t >= WALK_MS;
    stop?.setAttribute('opacity', go ? '0' : '1');
    walk?.setAttribute('opacity', go ? '1' : '0');
    if (within(t, WALK_MS, WALK_MS + 40)) floatingWord(parts, 'WALK', 352, 60, '#2a9a4a', 15, 900, K.rnd(-0.4, 0.4));
    if (within(t, 3600, 3640)) parts.burst(50, 200, 160, { power: 7 });
    if (t >= 3500) banner.update(t - 3500);
    parts.update(dt);
  });
};
