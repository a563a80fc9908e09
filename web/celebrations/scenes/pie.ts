// "Pie Catapult": a goat jumps onto the high end of a seesaw, the pie on the other end flies and lands
// SPLAT on a pig, who licks it clean.
import { celebKit as K, type SceneFn } from '../kit/celeb-kit';
import { goatFigure, pigFigure } from '../pieces/farm-figures';
import { moments, within } from '../pieces/beats';
import { bannerWords, groundShadow } from '../pieces/motion';

export const PIE_MS = 7400;
export const PIE_TEXT = 'EASY AS PIE!';
const PIVOT = { x: 120, y: 246 };
const PIG = { x: 320, y: 240 };
/** The board's tilt: the goat's end up (−16°) before the flip, down (+16°) 140 ms after. */
export function boardTilt(t: number): number {
  return K.lerp(16, -16, K.seg(t, 1500, 1640));
}

export const pieScene: SceneFn = (options = {}) => {
  const text = options.text ?? PIE_TEXT;
  const st = K.stage(
    `${groundShadow(268, 170)}<path d="M${PIVOT.x - 14} 266 l14 -20 l14 20 z" fill="#8a5a2a"/>` +
      `<g class="board"><rect x="-70" y="-4" width="140" height="8" rx="3" fill="#c98a4a" stroke="#7a4a1e" stroke-width="1.5"/></g>` +
      `<g class="goatAt">${goatFigure('goat')}</g><g class="pigAt">${pigFigure('pg')}<g class="face" opacity="0"><circle cx="30" cy="-8" r="14" fill="#f2d08a"/><circle cx="28" cy="-12" r="4" fill="#c0392b"/><circle cx="36" cy="-4" r="3" fill="#c0392b"/></g>` +
      `<g class="tongue" opacity="0"><ellipse cx="38" cy="2" rx="4" ry="6" fill="#e24a6a"/></g></g>` +
      `<g class="pie"><path d="M-14 0 h28 l-4 8 h-20 z" fill="#c98a4a"/><ellipse cx="0" cy="0" rx="14" ry="5" fill="#e8913a"/><ellipse cx="0" cy="-1" rx="10" ry="3" fill="#fff6e0"/></g>` +
      `<g class="parts"></g>`,
  );
  const board = st.q('.board');
  const goat = st.q('.goatAt');
  const pig = st.q('.pigAt');
  const pie = st.q('.pie');
  const face = st.q('.face');
  const tongue = st.q('.tongue');
  const parts = K.particles(st.q('.parts')!);
  const banner = bannerWords(st, text, { size: 46, y: 60 });
  const at = moments();
  K.play(st.wrap, PIE_MS, (t, dt) => {
    const tilt = boardTilt(t);
    K.tf(board, `translate(${PIVOT.x},${PIVOT.y}) rotate(${tilt.toFixed(1)})`);
    const rad = (tilt * Math.PI) / 180;
    // The goat's end is the right one: up before the flip.
    const endX = PIVOT.x + Math.cos(rad) * 56;
    const endY = PIVOT.y - 8 + Math.sin(rad) * 56;
    const leftX = PIVOT.x - Math.cos(rad) * 58;
    const leftY = PIVOT.y - 8 - Math.sin(rad) * 58;
    let gx: number;
    let gy: number;
    if (t < 900) {
      gx = K.lerp(-60, 150, t / 900);
      gy = 244 - Math.abs(Math.sin(t / 90)) * 3;
    } else if (t < 1500) {
      const p = K.seg(t, 900, 1500);
      gx = K.lerp(150, endX, p);
      gy = K.lerp(244, endY - 20, p) - Math.sin(p * Math.PI) * 60;
    } else {
      gx = endX;
      gy = endY - 20;
    }
    K.tf(goat, `translate(${gx.toFixed(1)},${gy.toFixed(1)}) scale(-0.8,0.8)`);
    K.tf(pig, `translate(${PIG.x},${PIG.y}) scale(-1,1)`);
    // The pie sits on the low end, flies 1500..2900 (170 high, 540°) and splats on the pig.
    let px: number;
    let py: number;
    let rot = 0;
    if (t < 1500) {
      px = leftX;
      py = leftY - 6;
    } else {
      const p = K.seg(t, 1500, 2900);
      px = K.lerp(leftX, PIG.x - 30, p);
      py = K.lerp(leftY - 6, PIG.y - 10, p) - Math.sin(p * Math.PI) * 170;
      rot = 540 * p;
    }
    pie?.setAttribute('opacity', t < 2900 ? '1' : '0');
    K.tf(pie, `translate(${px.toFixed(1)},${py.toFixed(1)}) rotate(${rot.toFixed(0)})`);
    if (at(t, 2900)) parts.burst(30, PIG.x - 30, PIG.y - 10, { kind: 'dot', colors: ['#e8913a', '#c98a4a', '#fff6e0'], power: 5, size: 6, ground: 266 });
    face?.setAttribute('opacity', t < 2900 ? '0' : (1 - K.seg(t, 3600, 5000)).toFixed(2));
    tongue?.setAttribute('opacity', within(t, 3600, 5000) ? '1' : '0');
    K.tf(tongue, `rotate(${(Math.sin(t / 90) * 30).toFixed(1)} 36 -2)`);
    if (within(t, 5000, 5060)) parts.burst(12, PIG.x - 30, PIG.y - 30, { kind: 'heart', colors: ['#ff4d6d', '#ff8fab'], power: 4, size: 10 });
    if (t >= 3300) banner.update(t - 3300);
    parts.update(dt);
  });
};
