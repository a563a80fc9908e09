// "Falling Leaves": the wind shakes a fall tree and its leaves drift down into a pile.
import { celebKit as K, type SceneFn } from '../kit/celeb-kit';
import { chance, within } from '../pieces/beats';
import { bannerWords, groundShadow } from '../pieces/motion';
import { shapedParticle } from '../pieces/shaped-particle';

export const LEAVES_MS = 7600;
export const LEAVES_TEXT = 'THANK YOU!';
const AUTUMN = ['#c0392b', '#e8913a', '#f2c94c', '#a0522d', '#d35400'];
const LEAF = 'M0 -6 q6 2 4 8 q-4 4 -4 4 q0 0 -4 -4 q-2 -6 4 -8 z';

export const leavesScene: SceneFn = (options = {}) => {
  const text = options.text ?? LEAVES_TEXT;
  const crown = Array.from({ length: 26 }, () => `<circle cx="${Math.round(K.rnd(130, 270))}" cy="${Math.round(K.rnd(110, 180))}" r="${Math.round(K.rnd(16, 26))}" fill="${K.pick(AUTUMN)}"/>`).join('');
  const st = K.stage(
    `${groundShadow(270, 170)}<path d="M190 270 q4 -60 -4 -110 M204 270 q-2 -50 8 -100 M196 200 l-36 -34 M200 190 l44 -30" stroke="#6a3a1a" stroke-width="12" fill="none" stroke-linecap="round"/>` +
      `<g class="crown">${crown}</g><ellipse class="pile" cx="200" cy="272" rx="10" ry="3" fill="#d35400"/><g class="parts"></g>`,
  );
  const crownNode = st.q('.crown');
  const pile = st.q('.pile');
  const parts = K.particles(st.q('.parts')!);
  const banner = bannerWords(st, text, { size: 54, y: 60, fill: '#f2c94c', stroke: '#7a2a08' });
  let fallen = 0;
  K.play(st.wrap, LEAVES_MS, (t, dt) => {
    const shake = within(t, 400, 1800) ? Math.sin(t / 40) * 4 * (1 - K.seg(t, 1200, 1800) * 0.6) : 0;
    K.tf(crownNode, `translate(${shake.toFixed(1)},0) rotate(${(shake * 0.5).toFixed(1)} 200 200)`);
    const share = t < 1800 ? 0.9 : 0.35;
    if (within(t, 500, 5200) && chance(share)) {
      shapedParticle(parts, { x: K.rnd(130, 270), y: K.rnd(110, 180), vx: K.rnd(-1.2, 1.2), vy: K.rnd(0, 0.6), g: 0.025, drag: 0.99, sway: 1.6, ground: K.rnd(266, 272), life: 6000, fade: 600 }, `<path d="${LEAF}" fill="${K.pick(AUTUMN)}" transform="scale(${K.rnd(1, 1.6).toFixed(2)})"/>`);
      fallen++;
    }
    K.tf(pile, `translate(200,272) scale(${(1 + Math.min(fallen, 160) / 12).toFixed(2)},${(1 + Math.min(fallen, 160) / 30).toFixed(2)}) translate(-200,-272)`);
    if (within(t, 2100, 2160)) parts.burst(16, 200, 150, { kind: 'heart', colors: ['#ff4d6d', '#e8913a'], power: 5, size: 10 });
    if (t >= 2000) banner.update(t - 2000);
    parts.update(dt);
  });
};
