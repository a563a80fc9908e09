// "Goat Yoga": on a hay bale a goat lifts one leg after another, leaning back, wobbles, finds her
// balance on one hoof and closes her eyes in calm.
import { celebKit as K, type SceneFn } from '../kit/celeb-kit';
import { goatFigure } from '../pieces/farm-figures';
import { chance } from '../pieces/beats';
import { bannerWords, groundShadow } from '../pieces/motion';

export const YOGA_MS = 7600;
export const YOGA_TEXT = 'STRETCH-TASTIC!';
const BALE_TOP = 226;
/** The legs that lift in turn: selector, hip, window and angle. */
export const YOGA_LIFTS = [
  { leg: '.gl4', hip: 23, from: 800, to: 1600, angle: 85 },
  { leg: '.gl1', hip: -19, from: 1800, to: 2600, angle: 70 },
  { leg: '.gl3', hip: -11, from: 2800, to: 3600, angle: -85 },
] as const;

/** The wobble at t: from 2600 to 4200, dying out over 3600..4200. */
export function yogaWobble(t: number): number {
  if (t < 2600 || t >= 4200) return 0;
  return Math.sin((t - 2600) / 90) * 6 * (1 - K.seg(t, 3600, 4200));
}

export const yogaScene: SceneFn = (options = {}) => {
  const text = options.text ?? YOGA_TEXT;
  const st = K.stage(
    `${groundShadow(266, 120)}<g><rect x="140" y="${BALE_TOP}" width="120" height="40" rx="5" fill="#e8c95a" stroke="#b08a2a" stroke-width="2"/>` +
      `<path d="M144 ${BALE_TOP + 14} h112 M144 ${BALE_TOP + 27} h112" stroke="#b08a2a" opacity="0.6"/></g>` +
      `<g class="goat">${goatFigure('goat')}</g><g class="parts"></g>`,
  );
  const goat = st.q('.goat');
  const inner = st.q('.goatIn');
  const head = st.q('.ghead');
  const eye = st.q('.geye');
  const legs = YOGA_LIFTS.map((l) => st.q(l.leg));
  const parts = K.particles(st.q('.parts')!);
  const banner = bannerWords(st, text, { size: 40, stroke: '#fff', sw: 6 });
  K.play(st.wrap, YOGA_MS, (t, dt) => {
    let lean = 0;
    YOGA_LIFTS.forEach((lift, i) => {
      const p = K.ease(K.seg(t, lift.from, lift.to));
      lean += 4 * p;
      K.tf(legs[i], `rotate(${(lift.angle * p).toFixed(1)} ${lift.hip} 6)`);
    });
    K.tf(goat, `translate(200,${BALE_TOP - 24})`);
    K.tf(inner, `rotate(${(-lean + yogaWobble(t)).toFixed(2)} 17 24)`);
    const calm = t >= 4200;
    K.tf(head, calm ? 'rotate(-12 30 -10)' : '');
    if (calm) eye?.setAttribute('transform', 'translate(0,-16) scale(1,0.15) translate(0,16)');
    else eye?.removeAttribute('transform');
    if (calm && chance(0.15)) parts.add({ x: 200 + K.rnd(-50, 60), y: BALE_TOP - K.rnd(10, 60), vy: -0.7, g: 0, kind: 'star', color: K.pick(['#ffd23f', '#b5179e', '#4cc9f0']), size: K.rnd(5, 9), life: 1000 });
    if (t >= 4300) banner.update(t - 4300);
    parts.update(dt);
  });
};
