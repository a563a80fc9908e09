// "Frog Rodeo": a frog in a cowboy hat rides a bucking goat, is thrown, flips twice and lands back on.
import { celebKit as K, type SceneFn } from '../kit/celeb-kit';
import { goatFigure } from '../pieces/farm-figures';
import { chance, moments } from '../pieces/beats';
import { bannerWords, groundShadow } from '../pieces/motion';

export const RODEO_MS = 7400;
export const RODEO_TEXT = 'YEEHAW!';
const GROUND = 262;
const GOAT = { x: 200, y: GROUND - 24 };
const SADDLE = { x: GOAT.x - 2, y: GOAT.y - 30 };

const FROG =
  `<g class="frogIn"><ellipse cx="0" cy="0" rx="14" ry="11" fill="#5cb85c" stroke="#2e7d32" stroke-width="1.5"/>` +
  `<path d="M-12 6 q-10 6 -4 10 M12 6 q10 6 4 10" stroke="#4caf50" stroke-width="4" fill="none" stroke-linecap="round"/>` +
  `<circle cx="-6" cy="-10" r="5" fill="#5cb85c" stroke="#2e7d32"/><circle cx="6" cy="-10" r="5" fill="#5cb85c" stroke="#2e7d32"/>` +
  `<circle cx="-6" cy="-10" r="2" fill="#222"/><circle cx="6" cy="-10" r="2" fill="#222"/><path d="M-6 0 q6 5 12 0" stroke="#2e7d32" stroke-width="1.5" fill="none"/>` +
  `<g class="hat"><ellipse cx="0" cy="-15" rx="16" ry="3.5" fill="#8a5a30"/><path d="M-9 -15 q1 -12 9 -10 q8 -2 9 10 z" fill="#a86a3c"/></g>` +
  `<path class="arm" d="M10 -2 q10 -10 14 -20" stroke="#4caf50" stroke-width="3.5" fill="none" stroke-linecap="round"/></g>`;

/** The frog's place and turn at t: riding, thrown at 4200 in a 140-high arc with two flips, back on at 5400. */
export function frogPose(t: number, goatTilt: number): { x: number; y: number; rot: number } {
  if (t < 4200 || t >= 5400) return { x: SADDLE.x, y: SADDLE.y - (t < 4200 ? Math.abs(Math.sin(t / 110)) * 10 : 0), rot: goatTilt };
  const p = K.seg(t, 4200, 5400);
  return { x: SADDLE.x, y: SADDLE.y - Math.sin(p * Math.PI) * 140, rot: -720 * p };
}

export const rodeoScene: SceneFn = (options = {}) => {
  const text = options.text ?? RODEO_TEXT;
  const st = K.stage(`${groundShadow(GROUND + 4)}<g class="parts"></g><g class="rider">${goatFigure('goat')}</g><g class="frog">${FROG}</g><g class="fx"></g>`);
  const goat = st.q('.goat');
  const frog = st.q('.frog');
  const hat = st.q('.frog .hat');
  const legs = ['.gl1', '.gl2', '.gl3', '.gl4'].map((s) => st.q(s));
  const dust = K.particles(st.q('.parts')!);
  const fx = K.particles(st.q('.fx')!);
  const banner = bannerWords(st, text, { size: 58, y: 64 });
  const at = moments();
  K.play(st.wrap, RODEO_MS, (t, dt) => {
    const bucking = t < 4200;
    const tilt = bucking ? Math.sin(t / 150) * 16 : 0;
    const jump = bucking ? Math.abs(Math.sin(t / 150)) * 10 : 0;
    K.tf(goat, `translate(${GOAT.x},${(GOAT.y - jump).toFixed(1)}) rotate(${tilt.toFixed(1)} 0 20)`);
    legs.forEach((leg, i) => K.tf(leg, bucking ? `rotate(${(Math.sin(t / 75 + i) * 30).toFixed(1)} ${[-19, 17, -11, 23][i]} 6)` : ''));
    if (bucking && chance(0.15)) dust.add({ x: GOAT.x + K.rnd(-30, 30), y: GROUND, vx: K.rnd(-1.5, 1.5), vy: K.rnd(-1.5, -0.5), g: 0.02, kind: 'dot', color: '#c9a878', size: K.rnd(5, 9), life: 700 });
    const pose = frogPose(t, tilt);
    const squash = t >= 5400 && t < 5700 ? 1 - 0.3 * Math.sin(K.seg(t, 5400, 5700) * Math.PI) : 1;
    K.tf(frog, `translate(${pose.x.toFixed(1)},${(pose.y - jump).toFixed(1)}) rotate(${pose.rot.toFixed(0)}) scale(${(2 - squash).toFixed(2)},${squash.toFixed(2)})`);
    K.tf(hat, `translate(${(Math.sin(t / 90) * 4).toFixed(1)},${(-4 - Math.abs(Math.sin(t / 90)) * 6).toFixed(1)}) rotate(${(Math.sin(t / 90) * 20).toFixed(1)})`);
    if (at(t, 5400)) {
      fx.burst(70, 200, 130, { power: 7 });
      dust.burst(12, GOAT.x, GROUND - 4, { kind: 'dot', color: '#c9a878', power: 3, size: 7 });
    }
    if (t >= 5000) banner.update(t - 5000);
    dust.update(dt);
    fx.update(dt);
  });
};
