// "Pumpkin Put": a cow spins twice and heaves a pumpkin way down the field past the distance marks -
// THUD - and the RECORD flag pops up.
import { celebKit as K, type SceneFn } from '../kit/celeb-kit';
import { cowFigure } from '../pieces/farm-figures';
import { moments, within } from '../pieces/beats';
import { bannerWords, groundShadow } from '../pieces/motion';
import { FONT } from '../kit/style';

export const FGPUT_MS = 7400;
export const FGPUT_TEXT = 'WORLD RECORD!';
export const MARKS: readonly (readonly [string, number])[] = [['10', 170], ['20', 240], ['30', 310]];
const GROUND = 262;
const LAND = 330;

/** The pumpkin in flight 2100..3300: from x 120 to 330, 140 high, two turns. */
export function pumpkinFlight(t: number): { x: number; y: number; rot: number } {
  const p = K.seg(t, 2100, 3300);
  return { x: K.lerp(120, LAND, p), y: K.lerp(206, GROUND - 10, p) - Math.sin(p * Math.PI) * 140, rot: 720 * p };
}

export const fgPutScene: SceneFn = (options = {}) => {
  const text = options.text ?? FGPUT_TEXT;
  const marks = MARKS.map(([label, x]) => `<path d="M${x} ${GROUND + 2} v10" stroke="#fff" stroke-width="2"/><text x="${x}" y="${GROUND + 22}" text-anchor="middle" fill="#fff" style="font-family:${FONT};font-weight:900;font-size:10px">${label}</text>`).join('');
  const st = K.stage(
    `<path d="M2 ${GROUND - 4} q198 -10 396 0 V276 a22 22 0 0 1 -22 22 H24 a22 22 0 0 1 -22 -22 z" fill="#7ab85a"/>${groundShadow(272)}<circle cx="90" cy="${GROUND + 4}" r="30" fill="none" stroke="#fff" stroke-width="2" transform="translate(0,${GROUND + 4}) scale(1,0.25) translate(0,${-(GROUND + 4)})"/>${marks}` +
      `<g class="flag" opacity="0"><line x1="0" y1="0" x2="0" y2="-56" stroke="#555" stroke-width="3"/><path d="M2 -56 h56 v22 h-56 z" fill="#e24a3a"/>` +
      `<text x="30" y="-45" text-anchor="middle" dominant-baseline="central" fill="#fff" style="font-family:${FONT};font-weight:900;font-size:11px">RECORD</text></g>` +
      `<g class="thrower">${cowFigure('cw')}</g>` +
      `<g class="pumpkin"><ellipse rx="13" ry="11" fill="#f28c28" stroke="#b85a10" stroke-width="1.5"/><path d="M0 -11 v22 M-7 -10 q-4 10 0 20 M7 -10 q4 10 0 20" stroke="#b85a10" stroke-width="1" fill="none"/><path d="M0 -11 q2 -6 6 -6" stroke="#4a7a2a" stroke-width="3" fill="none"/></g>` +
      `<g class="parts"></g>`,
  );
  const thrower = st.q('.thrower');
  const pumpkin = st.q('.pumpkin');
  const flag = st.q('.flag');
  const parts = K.particles(st.q('.parts')!);
  const banner = bannerWords(st, text, { size: 42, y: 60 });
  const at = moments();
  K.play(st.wrap, FGPUT_MS, (t, dt) => {
    const spin = K.ease(K.seg(t, 500, 2100));
    const face = Math.cos(spin * Math.PI * 4);
    K.tf(thrower, `translate(80,${GROUND - 30}) scale(${face.toFixed(3)},1)`);
    if (t < 2100) {
      // Held at the cow's chest while she spins.
      K.tf(pumpkin, `translate(${(80 + 40 * face).toFixed(1)},${GROUND - 48})`);
    } else {
      const f = pumpkinFlight(t);
      K.tf(pumpkin, `translate(${f.x.toFixed(1)},${f.y.toFixed(1)}) rotate(${f.rot.toFixed(0)})`);
    }
    if (at(t, 3300)) parts.burst(30, LAND, GROUND, { kind: 'dot', colors: ['#7a5434', '#9a6e48', '#5a3a1a'], power: 4, size: 5, spread: 2, ground: GROUND + 4 });
    flag?.setAttribute('opacity', t >= 3500 ? '1' : '0');
    K.tf(flag, `translate(${LAND + 18},${GROUND}) scale(1,${K.back(K.seg(t, 3500, 3900)).toFixed(3)})`);
    if (within(t, 3700, 3750)) parts.burst(50, LAND, 170, { power: 7 });
    if (t >= 3800) banner.update(t - 3800);
    parts.update(dt);
  });
};
