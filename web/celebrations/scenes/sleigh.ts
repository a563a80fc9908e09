// "Goat Sleigh Ride": two goats with jingle bells pull a sleigh across the winter sky, trailing stars;
// four presents drop out and bounce in the snow.
import { celebKit as K, type SceneFn } from '../kit/celeb-kit';
import { goatFigure } from '../pieces/farm-figures';
import { chance, floatingWord, moments, within } from '../pieces/beats';
import { bannerWords, groundShadow } from '../pieces/motion';
import { snowflake } from '../pieces/snow';
import { shapedParticle } from '../pieces/shaped-particle';

export const SLEIGH_MS = 7600;
export const SLEIGH_TEXT = 'HO HO HO!';
/** The presents drop out at these moments. */
export const PRESENT_DROPS = [1200, 1800, 2400, 3000];
const WRAPS = ['#e24a3a', '#3b82c4', '#06d6a0', '#b5179e'];

/** The team's anchor (the sleigh's middle): −260 → 480 over 0..4600, 60 higher at mid-sky. */
export function sleighAt(t: number): { x: number; y: number } {
  const p = K.seg(t, 0, 4600);
  return { x: K.lerp(-260, 480, p), y: 170 - Math.sin(p * Math.PI) * 60 };
}

const SLEIGH =
  `<path d="M-40 -30 h56 q20 0 24 22 q2 14 -16 16 h-64 z" fill="#c0392b" stroke="#7a1e18" stroke-width="2"/>` +
  `<path d="M-50 12 h70 q16 0 20 -10" stroke="#d9a83a" stroke-width="4" fill="none" stroke-linecap="round"/>` +
  `<rect x="-30" y="-44" width="16" height="14" fill="#06d6a0"/><rect x="-12" y="-48" width="18" height="18" fill="#ffb703"/>` +
  `<path d="M30 -10 L70 -6 M30 -10 L130 -6" stroke="#7a4a1e" stroke-width="1.5"/>`;

export const sleighScene: SceneFn = (options = {}) => {
  const text = options.text ?? SLEIGH_TEXT;
  const st = K.stage(
    `<rect x="2" y="18" width="396" height="280" rx="24" fill="#2a3e6e"/><path d="M2 258 q198 -16 396 0 V276 a22 22 0 0 1 -22 22 H24 a22 22 0 0 1 -22 -22 z" fill="#f4f8ff"/>` +
      `${groundShadow(272)}<g class="team">${SLEIGH}<g class="g1">${goatFigure('gA')}</g><g class="g2">${goatFigure('gB')}</g>` +
      `<g class="bells"><circle cx="82" cy="-8" r="4" fill="#ffd23f"/><circle cx="142" cy="-8" r="4" fill="#ffd23f"/></g></g><g class="parts"></g>`,
  );
  const team = st.q('.team');
  const g1 = st.q('.g1');
  const g2 = st.q('.g2');
  const parts = K.particles(st.q('.parts')!);
  const banner = bannerWords(st, text, { size: 56, y: 64, fill: '#e24a3a', stroke: '#fff', sw: 6 });
  const at = moments();
  K.play(st.wrap, SLEIGH_MS, (t, dt) => {
    const { x, y } = sleighAt(t);
    K.tf(team, `translate(${x.toFixed(1)},${y.toFixed(1)})`);
    const gallop = Math.sin(t / 90);
    K.tf(g1, `translate(80,${(-6 + gallop * 3).toFixed(1)}) scale(0.7)`);
    K.tf(g2, `translate(140,${(-6 - gallop * 3).toFixed(1)}) scale(0.7)`);
    if (within(t, 800, 4200)) parts.add({ x: x - 50, y: y + 8, vx: K.rnd(-1, -0.3), vy: K.rnd(-0.3, 0.3), g: 0.01, kind: 'star', color: K.pick(['#fff1a8', '#ffd23f', '#fff']), size: K.rnd(4, 8), life: 900, fade: 500 });
    PRESENT_DROPS.forEach((ms, i) => {
      if (!at(t, ms)) return;
      shapedParticle(
        parts,
        { x: x - 20, y: y - 30, vx: K.rnd(-1, 1), vy: -1, g: 0.22, drag: 0.99, vr: K.rnd(-6, 6), flip: 0, vf: 0, ground: 262, life: 5000, fade: 500 },
        `<rect x="-7" y="-7" width="14" height="14" fill="${WRAPS[i]}"/><path d="M0 -7 v14 M-7 0 h14" stroke="#ffd23f" stroke-width="2.5"/>`,
      );
    });
    if (within(t, 2400, 4400) && chance(0.08)) floatingWord(parts, 'jingle!', x + 110, y - 20, '#ffd23f', 14, 1000, K.rnd(-0.5, 0.5));
    if (chance(0.3)) snowflake(parts, 0.8);
    if (t >= 3600) banner.update(t - 3600);
    parts.update(dt);
  });
};
