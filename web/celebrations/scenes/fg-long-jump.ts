// "Bunny Long Jump": a rabbit sprints, sails into the sand pit with her ears flying, and the tape
// measure zips out counting up to the distance.
import { celebKit as K, type SceneFn } from '../kit/celeb-kit';
import { bunnyFigure } from '../pieces/farm-figures';
import { moments, within } from '../pieces/beats';
import { bannerWords, groundShadow } from '../pieces/motion';
import { FONT } from '../kit/style';

export const FGLONGJUMP_MS = 7400;
export const FGLONGJUMP_TEXT = 'WHAT A LEAP!';
const BOARD = 164;
const PIT = 330;
const GROUND = 268;
export const LEAP_FT = 9.9;

/** The tape's label at t: empty before 3200, then the distance counting up (with out) to 9.9 at 4000. */
export function tapeLabel(t: number): string {
  if (t < 3200) return '';
  return `${(LEAP_FT * K.out(K.seg(t, 3200, 4000))).toFixed(1)} ft!`;
}

export function jumperAt(t: number): { x: number; y: number } {
  if (t < 1600) return { x: K.lerp(-40, BOARD, t / 1600), y: GROUND - 16 - Math.abs(Math.sin(t / 80)) * 8 };
  const p = K.seg(t, 1600, 2800);
  return { x: K.lerp(BOARD, PIT, p), y: GROUND - 16 - Math.sin(p * Math.PI) * 140 };
}

export const fgLongJumpScene: SceneFn = (options = {}) => {
  const text = options.text ?? FGLONGJUMP_TEXT;
  const st = K.stage(
    `${groundShadow(276)}<rect x="2" y="${GROUND}" width="396" height="20" rx="6" fill="#d9744a"/><rect x="${BOARD - 6}" y="${GROUND}" width="10" height="6" fill="#fff"/>` +
      `<ellipse cx="${PIT}" cy="${GROUND + 4}" rx="56" ry="9" fill="#f2d98a" stroke="#c9a55a" stroke-width="2"/>` +
      `<g class="jumper">${bunnyFigure('bn')}</g>` +
      `<g class="tape" opacity="0"><rect class="band" x="${BOARD}" y="277" width="0" height="8" fill="#ffd23f" stroke="#c98a12"/>` +
      `<text class="label" x="${BOARD}" y="292" text-anchor="middle" fill="#7a3b12" style="font-family:${FONT};font-weight:900;font-size:11px"></text></g><g class="parts"></g>`,
  );
  const jumper = st.q('.jumper');
  const earB = st.q('.bneb');
  const earF = st.q('.bnef');
  const tape = st.q('.tape');
  const band = st.q('.band');
  const label = st.q('.label');
  const parts = K.particles(st.q('.parts')!);
  const banner = bannerWords(st, text, { size: 48, y: 60 });
  const at = moments();
  K.play(st.wrap, FGLONGJUMP_MS, (t, dt) => {
    const { x, y } = jumperAt(t);
    const squash = t >= 2800 ? 1 - 0.3 * Math.sin(K.seg(t, 2800, 3100) * Math.PI) : 1;
    const sail = t >= 1600 && t < 2800;
    K.tf(jumper, `translate(${x.toFixed(1)},${y.toFixed(1)}) rotate(${sail ? (-20 + 40 * K.seg(t, 1600, 2800)).toFixed(1) : '0'}) translate(0,14) scale(${(2 - squash).toFixed(3)},${squash.toFixed(3)}) translate(0,-14)`);
    const flying = sail ? -50 - Math.sin(t / 40) * 10 : 0;
    K.tf(earB, `rotate(${flying.toFixed(1)} 8 -18)`);
    K.tf(earF, `rotate(${flying.toFixed(1)} 14 -18)`);
    if (at(t, 2800)) parts.burst(40, PIT, GROUND, { kind: 'dot', colors: ['#f2d98a', '#e8c25a', '#c9a55a'], power: 4, size: 5, spread: 2.2, ground: GROUND + 4 });
    const z = K.out(K.seg(t, 3200, 4000));
    tape?.setAttribute('opacity', t >= 3200 ? '1' : '0');
    band?.setAttribute('width', ((PIT - BOARD) * z).toFixed(1));
    label?.setAttribute('x', (BOARD + (PIT - BOARD) * z).toFixed(1));
    label!.textContent = tapeLabel(t);
    if (within(t, 4000, 4050)) parts.burst(50, PIT, 170, { power: 7 });
    if (t >= 4100) banner.update(t - 4100);
    parts.update(dt);
  });
};
