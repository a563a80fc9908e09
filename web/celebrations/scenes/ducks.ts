// "Duck Conga Line": mama duck and five ducklings conga across; the last one trips and rolls while the
// others look back; then they all flap and quack.
import { celebKit as K, type SceneFn } from '../kit/celeb-kit';
import { duckFigure } from '../pieces/farm-figures';
import { chance, moments } from '../pieces/beats';
import { bannerWords, groundShadow } from '../pieces/motion';

export const DUCKS_MS = 7400;
export const DUCKS_TEXT = 'QUACK-TASTIC!';
const GROUND = 262;
/** Each duck's distance behind the mother: the first duckling 46, then every 34. */
export const DUCK_GAPS = [0, 46, 80, 114, 148, 182];
const QUACKS = ['QUACK!', 'quack!', '♪'];

export const ducksScene: SceneFn = (options = {}) => {
  const text = options.text ?? DUCKS_TEXT;
  const figures = DUCK_GAPS.map((_, i) => duckFigure(`dk${i}`, i === 0)).join('');
  const st = K.stage(`${groundShadow(GROUND + 4)}${figures}<g class="parts"></g>`);
  const ducks = DUCK_GAPS.map((_, i) => st.q(`.dk${i}`));
  const parts = K.particles(st.q('.parts')!);
  const banner = bannerWords(st, text, { size: 40, y: 70 });
  const at = moments();
  K.play(st.wrap, DUCKS_MS, (t, dt) => {
    const lead = K.lerp(-60, 330, K.out(K.seg(t, 0, 3000)));
    const walking = t < 3000;
    ducks.forEach((duck, i) => {
      const adult = i === 0;
      const feet = adult ? 20 : 11;
      let x = lead - DUCK_GAPS[i]!;
      let y = GROUND - feet;
      let rot = walking ? Math.sin(t / 90 + i) * 8 : 0;
      let face = 1;
      if (i === 5) {
        const trip = K.seg(t, 1700, 2700);
        if (t >= 1700 && t < 2700) {
          rot = 360 * K.ease(trip);
          y -= Math.sin(trip * Math.PI) * 18;
        }
        if (t >= 2700 && t < 3300) y -= Math.abs(Math.sin(K.seg(t, 2700, 3300) * Math.PI * 2)) * 10;
        if (t >= 1700) x -= 20 * K.out(trip);
      } else if (t >= 2700 && t < 3600) face = -1;
      const flap = t >= 3700 ? Math.abs(Math.sin(t / 120 + i)) * 8 : 0;
      K.tf(duck, `translate(${x.toFixed(1)},${(y - flap).toFixed(1)}) rotate(${rot.toFixed(1)}) scale(${face},1)`);
      const wing = duck?.querySelector('.dwing');
      K.tf(wing, t >= 3700 ? `rotate(${(Math.sin(t / 50 + i) * 40).toFixed(1)} -10 -2)` : '');
    });
    if (at(t, 3700)) parts.burst(40, 200, 150, { power: 7 });
    if (t >= 3700 && t < 6200 && chance(0.12)) {
      const i = Math.floor(K.rnd(0, 6));
      parts.add({ x: lead - DUCK_GAPS[i]! + 20, y: GROUND - 50, vy: -1.1, vx: K.rnd(-0.4, 0.4), g: 0, kind: K.pick(QUACKS), color: '#b5651d', size: 12, rot: K.rnd(-10, 10), vr: 0, life: 1100 });
    }
    if (t >= 3800) banner.update(t - 3800);
    parts.update(dt);
  });
};
