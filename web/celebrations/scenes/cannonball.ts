// "Cow Cannonball": a cow runs, crouches and leaps tumbling into the stock tank; a big splash, and she
// rises in a float ring and bobs.
import { celebKit as K, type SceneFn } from '../kit/celeb-kit';
import { cowFigure } from '../pieces/farm-figures';
import { moments } from '../pieces/beats';
import { bannerWords, groundShadow, swingLegs } from '../pieces/motion';

export const CANNONBALL_MS = 7400;
export const CANNONBALL_TEXT = 'SPLASH-TASTIC!';
const GROUND = 262;
const TANK = { x: 270, top: 222 };

/** The cow's place, turn and squash at t until she goes under. */
export function cannonballPose(t: number): { x: number; y: number; rot: number; sy: number } {
  if (t < 1100) return { x: K.lerp(-60, 110, t / 1100), y: GROUND - 30 - Math.abs(Math.sin(t / 90)) * 3, rot: 0, sy: 1 };
  if (t < 1400) return { x: 110, y: GROUND - 26, rot: 0, sy: 1 - 0.18 * Math.sin(K.seg(t, 1100, 1400) * Math.PI) };
  const p = K.seg(t, 1400, 2300);
  return { x: K.lerp(110, TANK.x, p), y: K.lerp(GROUND - 30, TANK.top + 10, p) - Math.sin(p * Math.PI) * 150, rot: 360 * K.ease(p), sy: 1 };
}

function tankMarkup(): string {
  return (
    `<g class="tankBack"><ellipse cx="${TANK.x}" cy="${TANK.top}" rx="70" ry="12" fill="#5aa9d6" stroke="#7d8894" stroke-width="3"/></g>`
  );
}
const TANK_FRONT =
  `<path d="M${TANK.x - 70} ${TANK.top} v34 q70 18 140 0 v-34 q-70 16 -140 0 z" fill="#a9b3bd" stroke="#7d8894" stroke-width="3"/>` +
  `<path d="M${TANK.x - 70} ${TANK.top + 14} q70 16 140 0" stroke="#8c96a2" stroke-width="2" fill="none"/>`;

export const cannonballScene: SceneFn = (options = {}) => {
  const text = options.text ?? CANNONBALL_TEXT;
  const st = K.stage(
    `${groundShadow(GROUND + 4)}${tankMarkup()}<g class="cowWrap">${cowFigure('cw')}</g>` +
      `<g class="ring" opacity="0"><ellipse cx="0" cy="0" rx="46" ry="12" fill="none" stroke="#ff4d6d" stroke-width="10"/>` +
      `<path d="M-40 -6 l8 12 M0 -12 v24 M40 -6 l-8 12" stroke="#fff" stroke-width="6"/></g>` +
      `<g class="tankFront">${TANK_FRONT}</g><g class="parts"></g>`,
  );
  const cow = st.q('.cw');
  const ring = st.q('.ring');
  const parts = K.particles(st.q('.parts')!);
  const banner = bannerWords(st, text, { size: 40 });
  const at = moments();
  K.play(st.wrap, CANNONBALL_MS, (t, dt) => {
    if (t < 2300) {
      const pose = cannonballPose(t);
      K.tf(cow, `translate(${pose.x.toFixed(1)},${pose.y.toFixed(1)}) rotate(${pose.rot.toFixed(1)}) scale(1,${pose.sy.toFixed(3)})`);
      if (t < 1100) swingLegs(st, ['.cl1', '.cl2'], t, 70, 30);
      cow?.setAttribute('opacity', '1');
    } else if (t < 2900) {
      cow?.setAttribute('opacity', '0');
    } else {
      const rise = K.out(K.seg(t, 2900, 3600));
      const bob = Math.sin((t - 2900) / 260) * 3;
      const y = K.lerp(TANK.top + 40, TANK.top - 10, rise) + bob;
      cow?.setAttribute('opacity', '1');
      K.tf(cow, `translate(${TANK.x - 20},${y.toFixed(1)}) rotate(${(Math.sin(t / 400) * 4).toFixed(1)})`);
      ring?.setAttribute('opacity', '1');
      K.tf(ring, `translate(${TANK.x - 4},${(y + 14).toFixed(1)})`);
    }
    if (at(t, 2300)) parts.burst(90, TANK.x, TANK.top, { kind: 'dot', colors: ['#5aa9d6', '#8fd0f0', '#ffffff'], power: 9, spread: 1.8, size: 6, ground: GROUND + 4 });
    if (t >= 3400 && t < 3460) parts.burst(30, 200, 120, { power: 7 });
    if (t >= 3300) banner.update(t - 3300);
    parts.update(dt);
  });
};
