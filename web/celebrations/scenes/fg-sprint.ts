// "Chicken Sprint": three hens race neck and neck down their lanes... and a little chick zips past
// them all at the line; a photo flash and confetti.
import { celebKit as K, type SceneFn } from '../kit/celeb-kit';
import { chickFigure, henFigure } from '../pieces/farm-figures';
import { hopping, within } from '../pieces/beats';
import { bannerWords, groundShadow } from '../pieces/motion';

export const FGSPRINT_MS = 7400;
export const FGSPRINT_TEXT = 'BY A BEAK!';
const LANES = [222, 242, 262];
const FINISH = 340;
const HENS: readonly (readonly [string, string, string])[] = [['hA', '#b5651d', '#7a3e12'], ['hB', '#fff', '#9a9a9a'], ['hC', '#2a2a2a', '#555']];

/** The chick's x: trotting to mid-track by 2600, then zipping past the hens to 370 by 3500. */
export function chickX(t: number): number {
  if (t < 2600) return K.lerp(-30, 190, t / 2600);
  return K.lerp(190, 370, K.ease(K.seg(t, 2600, 3500)));
}

export const fgSprintScene: SceneFn = (options = {}) => {
  const text = options.text ?? FGSPRINT_TEXT;
  const lanes = LANES.map((y) => `<path d="M10 ${y + 12} h380" stroke="#fff" stroke-width="2" opacity="0.8"/>`).join('');
  const st = K.stage(
    `<rect x="2" y="200" width="396" height="82" rx="10" fill="#d9744a"/>${lanes}${groundShadow(284)}<path d="M${FINISH} 204 v78" stroke="#fff" stroke-width="4" stroke-dasharray="6 4"/>` +
      HENS.map(([n, body, line]) => `<g class="runner">${henFigure(n, body, line)}</g>`).join('') +
      `<g class="speed" opacity="0"><path d="M-14 -4 h-22 M-12 2 h-28 M-14 8 h-20" stroke="#fff" stroke-width="2" stroke-linecap="round"/></g>` +
      `<g class="chick">${chickFigure('ck')}</g><rect class="flash" x="2" y="18" width="396" height="280" rx="24" fill="#fff" opacity="0"/><g class="parts"></g>`,
  );
  const runners = [...st.svg.querySelectorAll('.runner')];
  const chick = st.q('.chick');
  const speed = st.q('.speed');
  const flash = st.q('.flash');
  const parts = K.particles(st.q('.parts')!);
  const banner = bannerWords(st, text, { size: 50, y: 60 });
  K.play(st.wrap, FGSPRINT_MS, (t, dt) => {
    runners.forEach((r, i) => {
      const p = K.seg(t, 0, 3600);
      const x = K.lerp(-40, FINISH - 6, p) + Math.sin(t / 300 + i * 2) * 6;
      const bob = p < 1 ? Math.abs(Math.sin(t / 70 + i)) * 4 : 0;
      K.tf(r, `translate(${x.toFixed(1)},${(LANES[i]! - 6 - bob).toFixed(1)}) scale(0.5)`);
    });
    const cx = chickX(t);
    const hop = hopping(t, 4300, 5200, 300, 12);
    const trot = t < 3500 ? Math.abs(Math.sin(t / 60)) * 3 : 0;
    K.tf(chick, `translate(${cx.toFixed(1)},${(LANES[2]! + 6 - trot - hop).toFixed(1)})`);
    speed?.setAttribute('opacity', within(t, 2600, 3500) ? '1' : '0');
    K.tf(speed, `translate(${cx.toFixed(1)},${LANES[2]! + 6})`);
    flash?.setAttribute('opacity', within(t, 3420, 3700) ? (0.8 * (1 - K.seg(t, 3420, 3700))).toFixed(2) : '0');
    if (within(t, 3450, 3500)) parts.burst(30, FINISH, 200, { power: 7 });
    if (t >= 3800) banner.update(t - 3800);
    parts.update(dt);
  });
};
