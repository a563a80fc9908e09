// "Goat High Jump": a goat runs up and flops head first over the bar onto the big mat, bounces, rolls
// upright and holds a hoof up.
import { celebKit as K, type SceneFn } from '../kit/celeb-kit';
import { goatFigure } from '../pieces/farm-figures';
import { moments, within } from '../pieces/beats';
import { bannerWords, groundShadow, swingLegs } from '../pieces/motion';

export const FGHIGHJUMP_MS = 7400;
export const FGHIGHJUMP_TEXT = 'SKY HIGH!';
const BAR = { x: 200, y: 122 };
const MAT_Y = 240;

/** The goat's place and turn: run-up, the flop over the bar (150 high, onto her back), bounces, roll upright. */
export function jumperPose(t: number): { x: number; y: number; rot: number } {
  if (t < 1500) return { x: K.lerp(-60, 140, t / 1500), y: 246 - Math.abs(Math.sin(t / 90)) * 3, rot: 0 };
  if (t < 2500) {
    const p = K.seg(t, 1500, 2500);
    return { x: K.lerp(140, 270, p), y: K.lerp(246, MAT_Y - 14, p) - Math.sin(p * Math.PI) * 150, rot: -180 * K.ease(p) };
  }
  const bounce = t < 3300 ? Math.abs(Math.sin(K.seg(t, 2500, 3300) * Math.PI * 3)) * 24 * (1 - K.seg(t, 2500, 3300)) : 0;
  const roll = K.ease(K.seg(t, 3300, 3800));
  return { x: 270, y: MAT_Y - 14 - bounce - 6 * Math.sin(roll * Math.PI), rot: -180 - 180 * roll };
}

export const fgHighJumpScene: SceneFn = (options = {}) => {
  const text = options.text ?? FGHIGHJUMP_TEXT;
  const st = K.stage(
    `${groundShadow(272)}<path d="M${BAR.x - 30} 272 V${BAR.y - 8} M${BAR.x + 30} 272 V${BAR.y - 8}" stroke="#888" stroke-width="4"/>` +
      `<g class="bar"><line x1="${BAR.x - 32}" y1="${BAR.y}" x2="${BAR.x + 32}" y2="${BAR.y}" stroke="#fff" stroke-width="5"/><line x1="${BAR.x - 32}" y1="${BAR.y}" x2="${BAR.x + 32}" y2="${BAR.y}" stroke="#e24a3a" stroke-width="5" stroke-dasharray="8 8"/></g>` +
      `<rect x="222" y="${MAT_Y}" width="126" height="30" rx="6" fill="#3b82c4" stroke="#1f5a94" stroke-width="2"/><rect x="222" y="${MAT_Y}" width="126" height="8" rx="4" fill="#5a9ad8"/>` +
      `<g class="jumper">${goatFigure('goat')}</g><g class="parts"></g>`,
  );
  const jumper = st.q('.jumper');
  const bar = st.q('.bar');
  const hoof = st.q('.goat .gl4');
  const parts = K.particles(st.q('.parts')!);
  const banner = bannerWords(st, text, { size: 54, y: 60 });
  const at = moments();
  K.play(st.wrap, FGHIGHJUMP_MS, (t, dt) => {
    const pose = jumperPose(t);
    K.tf(jumper, `translate(${pose.x.toFixed(1)},${pose.y.toFixed(1)}) rotate(${pose.rot.toFixed(1)}) scale(0.9)`);
    if (t < 1500) swingLegs(st, ['.goat .gl1', '.goat .gl2', '.goat .gl3', '.goat .gl4'], t, 60, 28);
    else if (t < 3800) swingLegs(st, ['.goat .gl1', '.goat .gl2', '.goat .gl3', '.goat .gl4'], 0, 60, 0);
    else K.tf(hoof, `rotate(${(-130 + Math.sin(t / 200) * 10).toFixed(1)} 23 6)`);
    const rattle = within(t, 1900, 2900) ? Math.sin(t / 25) * 2.5 * (1 - K.seg(t, 1900, 2900)) : 0;
    K.tf(bar, `translate(0,${rattle.toFixed(1)}) rotate(${(rattle * 0.8).toFixed(1)} ${BAR.x} ${BAR.y})`);
    if (at(t, 2500)) parts.burst(30, 280, MAT_Y, { kind: 'dot', colors: ['#9ad8ff', '#fff', '#4cc9f0'], power: 4, size: 5 });
    if (within(t, 3800, 3850)) parts.burst(50, 270, 170, { power: 7 });
    if (t >= 3900) banner.update(t - 3900);
    parts.update(dt);
  });
};
