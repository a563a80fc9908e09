// "Community Garden": a bunny hops along the raised beds tipping her watering can over each, and a
// sunflower shoots up behind her from every bed she waters.
import { celebKit as K, type SceneFn } from '../kit/celeb-kit';
import { bunnyFigure } from '../pieces/farm-figures';
import { chance, within } from '../pieces/beats';
import { bannerWords, groundShadow } from '../pieces/motion';

export const UCOMMUNITY_MS = 7600;
export const UCOMMUNITY_TEXT = 'GROW TOGETHER!';
export const BEDS = [70, 150, 230, 310];
const GROUND = 262;
const BED_TOP = 240;

/** The bunny's x: 20 → 345 over 0..4200. */
export const bunnyX = (t: number): number => K.lerp(20, 345, K.seg(t, 0, 4200));
/** When the sunflower of the bed at x starts growing: 200 ms after she reaches it. */
export const sunflowerStart = (x: number): number => ((x - 20) / 325) * 4200 + 200;

export const uCommunityScene: SceneFn = (options = {}) => {
  const text = options.text ?? UCOMMUNITY_TEXT;
  const petals = Array.from({ length: 12 }, (_, i) => `<ellipse cx="0" cy="-13" rx="4" ry="9" fill="#ffd23f" transform="rotate(${i * 30})"/>`).join('');
  const beds = BEDS.map(
    (x, i) =>
      `<g class="flower" transform="translate(${x},${BED_TOP})"><g class="stem${i}"><path d="M0 0 v-110" stroke="#3c8a3a" stroke-width="4"/><path d="M0 -40 q-16 -4 -20 -14 q14 -2 20 14 M0 -64 q16 -4 20 -14 q-14 -2 -20 14" fill="#5aa34a"/></g>` +
      `<g class="head${i}">${petals}<circle r="9" fill="#7a4a1e"/></g></g>` +
      `<rect x="${x - 32}" y="${BED_TOP}" width="64" height="22" fill="#8a5a2a" stroke="#5a3a1a" stroke-width="2"/><rect x="${x - 30}" y="${BED_TOP}" width="60" height="5" fill="#5a3a1a"/>`,
  ).join('');
  const st = K.stage(
    `<rect x="2" y="18" width="396" height="280" rx="24" fill="#e8f4e0"/><path d="M2 ${GROUND} h396 V276 a22 22 0 0 1 -22 22 H24 a22 22 0 0 1 -22 -22 z" fill="#a8a8a0"/>${groundShadow(272)}${beds}` +
      `<g class="bunny">${bunnyFigure('bn')}<g class="can" transform="translate(18,4)"><rect x="0" y="-8" width="16" height="14" rx="2" fill="#4cc9f0"/><path d="M16 -4 l12 -8" stroke="#4cc9f0" stroke-width="3"/></g></g>` +
      `<g class="parts"></g>`,
  );
  const bunny = st.q('.bunny');
  const can = st.q('.can');
  const stems = BEDS.map((_, i) => st.q(`.stem${i}`));
  const heads = BEDS.map((_, i) => st.q(`.head${i}`));
  const parts = K.particles(st.q('.parts')!);
  const banner = bannerWords(st, text, { size: 42, y: 60 });
  K.play(st.wrap, UCOMMUNITY_MS, (t, dt) => {
    const x = bunnyX(t);
    const hop = t < 4200 ? Math.abs(Math.sin(t / 130)) * 12 : 0;
    K.tf(bunny, `translate(${x.toFixed(1)},${(GROUND - 16 - hop).toFixed(1)})`);
    const over = t < 4200 && BEDS.some((b) => Math.abs(x - b) < 20);
    K.tf(can, `translate(18,4) rotate(${over ? 35 : 0})`);
    if (over && chance(0.7)) parts.add({ x: x + 44, y: GROUND - 30, vx: K.rnd(0.2, 0.8), vy: K.rnd(0.5, 1.5), g: 0.2, kind: 'dot', color: '#4cc9f0', size: 4, life: 500, fade: 200 });
    BEDS.forEach((b, i) => {
      const s = sunflowerStart(b);
      const grow = K.out(K.seg(t, s, s + 1600));
      K.tf(stems[i], `scale(1,${Math.max(0.02, grow).toFixed(3)})`);
      const open = K.elastic(K.seg(t, s + 1200, s + 1900));
      K.tf(heads[i], `translate(0,${(-110 * grow).toFixed(1)}) scale(${open.toFixed(3)}) rotate(${((t - s) / 20).toFixed(0)})`);
    });
    if (within(t, 5300, 5340)) parts.burst(60, 200, 150, { power: 7 });
    if (t >= 5000) banner.update(t - 5000);
    parts.update(dt);
  });
};
