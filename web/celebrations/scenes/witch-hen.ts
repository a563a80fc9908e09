// "Witch Hen": a hen in a witch hat flies in on her broom under the night sky, loops the loop and glides
// down by her cauldron, which bubbles green and boils over.
import { celebKit as K, type SceneFn } from '../kit/celeb-kit';
import { henFigure } from '../pieces/farm-figures';
import { chance, moments, within } from '../pieces/beats';
import { bannerWords } from '../pieces/motion';
import { nightScene, showNight } from '../pieces/night-sky';
import { speechBubble } from '../pieces/bubble';

export const WITCHHEN_MS = 7600;
export const WITCHHEN_TEXT = 'HEN-CHANTING!';
const POT = { x: 250, y: 240 };

/** Where the hen is on her flight from 200 to 3600: in from the left, a loop round (170, 100), down to (140, 214). */
export function broomPath(t: number): { x: number; y: number; rot: number } {
  const p = K.seg(t, 200, 3600);
  if (p < 0.35) {
    const q = p / 0.35;
    return { x: K.lerp(-80, 170, q), y: 150, rot: 0 };
  }
  if (p < 0.7) {
    const a = ((p - 0.35) / 0.35) * Math.PI * 2;
    return { x: 170 + Math.sin(a) * 55, y: 100 + Math.cos(a) * 50, rot: (-a * 180) / Math.PI };
  }
  const q = K.ease((p - 0.7) / 0.3);
  return { x: K.lerp(170, 140, q), y: K.lerp(150, 214, q), rot: 0 };
}

export const witchHenScene: SceneFn = (options = {}) => {
  const text = options.text ?? WITCHHEN_TEXT;
  const st = K.stage(
    `${nightScene('bcHN4')}<path d="M2 254 q198 -12 396 0 V276 a22 22 0 0 1 -22 22 H24 a22 22 0 0 1 -22 -22 z" fill="#1e2a1a"/>` +
      `<circle cx="330" cy="70" r="26" fill="#fff1a8" opacity="0.9"/>` +
      `<g class="pot"><path d="M-30 -22 q-4 30 30 34 q34 -4 30 -34 z" fill="#222" stroke="#444" stroke-width="2"/><ellipse cx="0" cy="-22" rx="32" ry="7" fill="#5ad84a"/>` +
      `<path d="M-18 12 l-6 10 M18 12 l6 10" stroke="#222" stroke-width="4"/></g>` +
      `<g class="flyer"><line x1="-40" y1="14" x2="36" y2="14" stroke="#7a4a1e" stroke-width="4" stroke-linecap="round"/><path d="M-40 14 l-18 -8 l2 8 l-2 8 z" fill="#d9a83a"/>` +
      `${henFigure('wh', '#1a1a1a', '#555')}<path d="M2 -22 l14 -34 l12 30 z" fill="#3a1a5a"/><ellipse cx="14" cy="-22" rx="20" ry="4" fill="#3a1a5a"/></g>` +
      `${speechBubble('cluck', 220, 120, 150, 'CLUCK-CLUCK!', 15)}<g class="parts"></g>`,
  );
  const flyer = st.q('.flyer');
  const pot = st.q('.pot');
  const cluck = st.q('.cluck');
  const wing = st.q('.wh .hw');
  const parts = K.particles(st.q('.parts')!);
  const banner = bannerWords(st, text, { size: 38, y: 62, fill: '#9af08a', stroke: '#2a1040' });
  const at = moments();
  K.play(st.wrap, WITCHHEN_MS, (t, dt) => {
    showNight(st, t);
    const b = broomPath(t);
    K.tf(flyer, `translate(${b.x.toFixed(1)},${b.y.toFixed(1)}) rotate(${b.rot.toFixed(0)})`);
    K.tf(wing, `rotate(${(Math.sin(t / 70) * 25).toFixed(1)} 6 -2)`);
    if (t >= 200 && t < 3600 && chance(0.8)) parts.add({ x: b.x - 50, y: b.y + 14, vx: K.rnd(-1, 0), vy: K.rnd(-0.3, 0.3), g: 0.01, kind: 'star', color: K.pick(['#fff1a8', '#c9a0ff', '#9af08a']), size: K.rnd(4, 8), life: 900, fade: 500 });
    const drop = K.out(K.seg(t, 3300, 3700));
    pot?.setAttribute('opacity', t >= 3300 ? '1' : '0');
    K.tf(pot, `translate(${POT.x},${(K.lerp(-40, POT.y, drop)).toFixed(1)})`);
    if (t >= 3700 && chance(0.35)) parts.add({ x: POT.x + K.rnd(-24, 24), y: POT.y - 24, vx: K.rnd(-0.3, 0.3), vy: K.rnd(-1.6, -0.8), g: -0.005, kind: 'dot', color: K.pick(['#5ad84a', '#9af08a', '#3ab83a']), size: K.rnd(5, 10), life: 1000, fade: 400 });
    if (at(t, 4200)) parts.burst(40, POT.x, POT.y - 26, { kind: 'star', colors: ['#5ad84a', '#9af08a', '#fff1a8'], power: 6 });
    cluck?.setAttribute('opacity', within(t, 4300, 5600) ? '1' : '0');
    if (t >= 4500) banner.update(t - 4500);
    parts.update(dt);
  });
};
