// "Perfect 10 Dive": a duck walks the diving board, bounces, dives with two somersaults and splashes;
// she surfaces and the three judges (a pig, a cow and a sheep) hold up their 10s.
import { celebKit as K, type SceneFn } from '../kit/celeb-kit';
import { FONT } from '../kit/style';
import { cowFigure, duckFigure, pigFigure, sheepFigure } from '../pieces/farm-figures';
import { moments } from '../pieces/beats';
import { bannerWords, groundShadow } from '../pieces/motion';

export const PERFECT10_MS = 7600;
export const PERFECT10_TEXT = 'PERFECT 10!';
const BOARD = { x0: 20, x1: 124, y: 150 };
const WATER = 226;
const POOL_X = 200;
/** The judges' places and the moments they raise their cards. */
export const JUDGES = [
  { x: 296, at: 3800, figure: pigFigure('j0') },
  { x: 336, at: 4100, figure: cowFigure('j1') },
  { x: 376, at: 4400, figure: sheepFigure('j2') },
] as const;

/** The duck's place and turn at t until she goes under. */
export function diverPose(t: number): { x: number; y: number; rot: number } {
  if (t < 1200) return { x: K.lerp(BOARD.x0 + 10, BOARD.x1 - 6, t / 1200), y: BOARD.y - 20 - Math.abs(Math.sin(t / 100)) * 2, rot: 0 };
  if (t < 1900) return { x: BOARD.x1 - 6, y: BOARD.y - 20 - Math.abs(Math.sin(K.seg(t, 1200, 1900) * Math.PI * 3)) * 30, rot: 0 };
  const p = K.seg(t, 1900, 2900);
  return { x: K.lerp(BOARD.x1 - 6, POOL_X, p), y: K.lerp(BOARD.y - 20, WATER + 10, p * p) - Math.sin(p * Math.PI) * 70, rot: 720 * K.ease(p) };
}

export const perfect10Scene: SceneFn = (options = {}) => {
  const text = options.text ?? PERFECT10_TEXT;
  const judges = JUDGES.map(
    (j, i) =>
      `<g transform="translate(${j.x},250) scale(0.42)">${j.figure}</g>` +
      `<g class="card${i}"><line x1="0" y1="0" x2="0" y2="22" stroke="#7a4a1e" stroke-width="2.5"/><rect x="-15" y="-20" width="30" height="22" rx="3" fill="#fff" stroke="#333" stroke-width="1.5"/>` +
      `<text x="0" y="-4" text-anchor="middle" fill="#d4452b" style="font-family:${FONT};font-weight:900;font-size:15px">10</text></g>`,
  ).join('');
  const st = K.stage(
    `${groundShadow(266)}<rect x="${BOARD.x0 - 6}" y="${BOARD.y}" width="14" height="${262 - BOARD.y}" fill="#8a96a4"/>` +
      `<g class="board"><rect x="${BOARD.x0}" y="${BOARD.y - 6}" width="${BOARD.x1 - BOARD.x0}" height="6" rx="2" fill="#4cc9f0" stroke="#1d6f95"/></g>` +
      `<rect x="140" y="${WATER - 4}" width="130" height="${266 - WATER + 4}" rx="6" fill="#5aa9d6" stroke="#7d8894" stroke-width="3"/>` +
      `<g class="duck">${duckFigure('dv', true)}</g><rect x="140" y="${WATER}" width="130" height="${266 - WATER}" rx="6" fill="#3b8fc4" opacity="0.85"/>` +
      `${judges}<g class="parts"></g>`,
  );
  const duck = st.q('.duck');
  const board = st.q('.board');
  const cards = JUDGES.map((_, i) => st.q(`.card${i}`));
  const parts = K.particles(st.q('.parts')!);
  const banner = bannerWords(st, text, { size: 52 });
  const at = moments();
  K.play(st.wrap, PERFECT10_MS, (t, dt) => {
    const bend = t >= 1200 && t < 1900 ? Math.abs(Math.sin(K.seg(t, 1200, 1900) * Math.PI * 3)) * -6 + 6 : 0;
    K.tf(board, `rotate(${bend.toFixed(1)} ${BOARD.x0} ${BOARD.y})`);
    if (t < 2900) {
      const pose = diverPose(t);
      K.tf(duck, `translate(${pose.x.toFixed(1)},${pose.y.toFixed(1)}) rotate(${pose.rot.toFixed(0)})`);
    } else {
      const up = K.out(K.seg(t, 3500, 3900));
      K.tf(duck, `translate(${POOL_X},${(WATER + 30 - 34 * up + Math.sin(t / 300) * 2).toFixed(1)})`);
    }
    if (at(t, 2900)) parts.burst(16, POOL_X, WATER, { kind: 'dot', colors: ['#8fd0f0', '#ffffff'], power: 6, spread: 1.4, size: 6 });
    JUDGES.forEach((j, i) => {
      const raise = K.back(K.seg(t, j.at, j.at + 400));
      cards[i]?.setAttribute('opacity', t >= j.at ? '1' : '0');
      K.tf(cards[i], `translate(${j.x - 6},${(250 - 12 - 30 * raise).toFixed(1)})`);
    });
    if (t >= 4800 && t < 4860) parts.burst(50, 200, 120, { power: 7 });
    if (t >= 4700) banner.update(t - 4700);
    parts.update(dt);
  });
};
