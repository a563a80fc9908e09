// "Jack-o'-Lantern": under a night sky a pumpkin bounces in, a magic wand circles him and carves his
// eyes, nose and grin one by one, the candle lights and candy corn pops out.
import { celebKit as K, type SceneFn } from '../kit/celeb-kit';
import { hopping, chance, moments } from '../pieces/beats';
import { bannerWords } from '../pieces/motion';
import { nightScene, showNight } from '../pieces/night-sky';

export const PUMPKIN_MS = 7600;
export const PUMPKIN_TEXT = 'BOO-TIFUL!';
const HOME = { x: 200, y: 236 };

/** The four cut-outs: two triangular eyes, a triangular nose and a toothy grin. */
const CUTS = [
  'M-26 -18 l12 -14 l10 14 z',
  'M4 -18 l10 -14 l12 14 z',
  'M-5 -6 l5 -8 l5 8 z',
  'M-30 4 q30 22 60 0 l-6 6 l-6 -4 l-6 6 l-6 -4 l-6 6 l-6 -4 l-6 6 l-6 -4 z',
];

/** Cut i shows once the wand's progress passes (i + 0.6) / 4.4. */
export function cutsShown(t: number): number {
  const p = K.seg(t, 1800, 3400);
  return CUTS.filter((_, i) => p > (i + 0.6) / 4.4).length;
}

export const pumpkinScene: SceneFn = (options = {}) => {
  const text = options.text ?? PUMPKIN_TEXT;
  const cuts = CUTS.map((d, i) => `<path class="cut cut${i}" d="${d}" fill="#3a1a08" opacity="0"/>`).join('');
  const st = K.stage(
    `${nightScene('bcHN1')}<path d="M2 250 q198 -16 396 0 V276 a22 22 0 0 1 -22 22 H24 a22 22 0 0 1 -22 -22 z" fill="#2a3a24"/>` +
      `<g class="pk"><g class="pkIn"><ellipse cx="0" cy="-26" rx="24" ry="8" fill="#ffe36a" opacity="0" class="glow" filter="url(#bcHN1G)"/>` +
      `<path d="M-2 -44 q2 -12 10 -14" stroke="#4a7a2a" stroke-width="5" fill="none" stroke-linecap="round"/>` +
      `<ellipse cx="-18" cy="-4" rx="26" ry="38" fill="#e87a1e"/><ellipse cx="18" cy="-4" rx="26" ry="38" fill="#e87a1e"/><ellipse cx="0" cy="-4" rx="24" ry="40" fill="#f28c28" stroke="#b85a10" stroke-width="1.5"/>${cuts}</g></g>` +
      `<g class="wand" opacity="0"><line x1="0" y1="0" x2="-26" y2="26" stroke="#5a3a1a" stroke-width="4" stroke-linecap="round"/><path d="${K.STAR(9)}" fill="#fff1a8"/></g>` +
      `<g class="parts"></g>`,
  );
  const pk = st.q('.pk');
  const pkIn = st.q('.pkIn');
  const wand = st.q('.wand');
  const glow = st.q('.glow');
  const cutNodes = [...st.svg.querySelectorAll('.cut')];
  const parts = K.particles(st.q('.parts')!);
  const banner = bannerWords(st, text, { size: 44, y: 66 });
  const at = moments();
  K.play(st.wrap, PUMPKIN_MS, (t, dt) => {
    showNight(st, t);
    // Three bounces in, squashed at each landing, then settling.
    const p = K.seg(t, 0, 1500);
    const x = K.lerp(-60, HOME.x, K.out(p));
    const bounce = Math.abs(Math.sin(p * Math.PI * 3)) * 70 * (1 - p);
    const landing = t < 1700 ? Math.max(0, 1 - Math.abs(Math.sin(p * Math.PI * 3)) * 6) * (1 - K.seg(t, 1500, 1700)) : 0;
    const hop = hopping(t, 3900, 6400, 600, 14);
    K.tf(pk, `translate(${x.toFixed(1)},${(HOME.y - bounce - hop).toFixed(1)})`);
    K.tf(pkIn, `translate(0,36) scale(${(1 + 0.12 * landing).toFixed(3)},${(1 - 0.16 * landing).toFixed(3)}) translate(0,-36)`);
    // The wand circles him, shedding sparkles, and the cut-outs appear one by one.
    const w = K.seg(t, 1800, 3400);
    wand?.setAttribute('opacity', t >= 1800 && t < 3400 ? '1' : '0');
    const a = w * Math.PI * 4;
    const wx = HOME.x + Math.cos(a) * 62;
    const wy = HOME.y - 10 + Math.sin(a) * 50;
    K.tf(wand, `translate(${wx.toFixed(1)},${wy.toFixed(1)})`);
    if (t >= 1800 && t < 3400 && chance(0.5)) parts.add({ x: wx, y: wy, vx: K.rnd(-0.6, 0.6), vy: K.rnd(-0.6, 0.2), g: 0.02, kind: 'star', color: K.pick(['#fff1a8', '#ffd23f', '#c9a0ff']), size: K.rnd(5, 9), life: 800, fade: 400 });
    const shown = cutsShown(t);
    const lit = t >= 3500;
    const flicker = 0.75 + 0.12 * Math.sin(t / 70) + 0.08 * Math.sin(t / 23);
    cutNodes.forEach((c, i) => {
      c.setAttribute('opacity', i < shown ? '1' : '0');
      c.setAttribute('fill', lit ? (flicker > 0.8 ? '#ffe36a' : '#ffc12a') : '#3a1a08');
    });
    glow?.setAttribute('opacity', lit ? flicker.toFixed(2) : '0');
    if (at(t, 4000)) {
      parts.burst(46, HOME.x, HOME.y - 30, { kind: 'kernel', colors: ['#ffd23f', '#f28c28', '#fff6e0'], power: 6, size: 8, ground: 262 });
      parts.burst(18, HOME.x, HOME.y - 40, { kind: 'star', colors: ['#ffd23f', '#fff1a8'], power: 5 });
    }
    if (t >= 4000) banner.update(t - 4000);
    parts.update(dt);
  });
};
