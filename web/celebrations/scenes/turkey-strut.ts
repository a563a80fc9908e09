// "Turkey Strut": a turkey struts in, puffs up, fans his tail into a rainbow, turns round, and rainbow
// streamers drift down.
import { celebKit as K, type SceneFn } from '../kit/celeb-kit';
import { turkeyFigure } from '../pieces/farm-figures';
import { chance, moments } from '../pieces/beats';
import { bannerWords, groundShadow } from '../pieces/motion';

export const TKSTRUT_MS = 7400;
export const TKSTRUT_TEXT = 'STRUT IT!';
const HOME = { x: 200, y: 232 };
const RAINBOW = ['#e24a3a', '#f28c28', '#f2c94c', '#5ab84a', '#3b82c4', '#8a4ac4'];

/** The fan's size: 0.4 until 2400, opening to 1.15 by 3200. */
export function fanSize(t: number): number {
  return K.lerp(0.4, 1.15, K.back(K.seg(t, 2400, 3200)));
}

export const turkeyStrutScene: SceneFn = (options = {}) => {
  const text = options.text ?? TKSTRUT_TEXT;
  const st = K.stage(`${groundShadow(268, 120)}<g class="strut">${turkeyFigure('tk')}</g><g class="parts"></g>`);
  const strut = st.q('.strut');
  const tkIn = st.q('.tkIn');
  const fan = st.q('.tk .fan');
  const parts = K.particles(st.q('.parts')!);
  const banner = bannerWords(st, text, { size: 52, y: 60 });
  const at = moments();
  K.play(st.wrap, TKSTRUT_MS, (t, dt) => {
    const p = K.seg(t, 0, 2000);
    const x = K.lerp(-60, HOME.x, K.ease(p));
    const step = p < 1 ? Math.abs(Math.sin(t / 110)) * 5 : 0;
    const turn = Math.cos(K.ease(K.seg(t, 3600, 4400)) * Math.PI * 2);
    K.tf(strut, `translate(${x.toFixed(1)},${(HOME.y - step).toFixed(1)}) scale(${(1.4 * turn).toFixed(3)},1.4)`);
    const puff = 1 + 0.15 * K.back(K.seg(t, 2200, 2600));
    K.tf(tkIn, `scale(${puff.toFixed(3)})`);
    K.tf(fan, `translate(0,8) scale(${fanSize(t).toFixed(3)}) translate(0,-8)`);
    if (at(t, 2500)) parts.burst(30, x, HOME.y - 50, { kind: 'star', colors: ['#ffd23f', '#fff1a8', '#f28c28'], power: 6 });
    if (t >= 4400 && chance(0.12)) parts.add({ x: K.rnd(20, 380), y: 20, vx: 0, vy: K.rnd(0.6, 1.2), g: 0.01, sway: 1.2, kind: 'straw', color: K.pick(RAINBOW), size: K.rnd(14, 22), life: 3200, fade: 600 });
    if (t >= 2800) banner.update(t - 2800);
    parts.update(dt);
  });
};
