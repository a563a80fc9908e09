// "Goat on the Roof": a goat trots in, jumps onto the barn roof, climbs to the peak, dances there,
// slides down the far side and drops to the ground in a shower of straw and confetti.
import { celebKit as K, type SceneFn } from '../kit/celeb-kit';
import { goatFigure } from '../pieces/farm-figures';
import { chance, hopping, moments } from '../pieces/beats';
import { bannerWords, blinkAt, groundShadow } from '../pieces/motion';

export const GOATROOF_MS = 7400;
export const GOATROOF_TEXT = 'YOU ROCK!';
const GROUND = 262;
const EAVE_L = { x: 122, y: 196 };
const PEAK = { x: 200, y: 128 };
const EAVE_R = { x: 278, y: 196 };
const SLOPE = (Math.atan2(EAVE_L.y - PEAK.y, PEAK.x - EAVE_L.x) * 180) / Math.PI;
const FEET = 24;

/** Where the goat's feet are at t, her turn and which way she faces. */
export function goatRoofPose(t: number): { x: number; y: number; rot: number; face: number } {
  if (t < 600) return { x: K.lerp(-40, 96, t / 600), y: GROUND, rot: 0, face: 1 };
  if (t < 900) {
    const p = K.seg(t, 600, 900);
    return { x: K.lerp(96, EAVE_L.x, p), y: K.lerp(GROUND, EAVE_L.y, p) - Math.sin(p * Math.PI) * 30, rot: -SLOPE * p, face: 1 };
  }
  if (t < 2000) {
    const p = K.ease(K.seg(t, 900, 2000));
    return { x: K.lerp(EAVE_L.x, PEAK.x, p), y: K.lerp(EAVE_L.y, PEAK.y, p), rot: -SLOPE, face: 1 };
  }
  if (t < 4200) return { x: PEAK.x, y: PEAK.y - hopping(t, 2000, 4200, 400, 14), rot: 0, face: Math.floor((t - 2000) / 800) % 2 === 0 ? 1 : -1 };
  if (t < 5000) {
    const p = K.inn(K.seg(t, 4200, 5000));
    return { x: K.lerp(PEAK.x, EAVE_R.x, p), y: K.lerp(PEAK.y, EAVE_R.y, p), rot: SLOPE, face: 1 };
  }
  if (t < 5400) {
    const p = K.seg(t, 5000, 5400);
    return { x: K.lerp(EAVE_R.x, 318, p), y: K.lerp(EAVE_R.y, GROUND, p * p) - Math.sin(p * Math.PI) * 20, rot: SLOPE * (1 - p), face: 1 };
  }
  return { x: 318, y: GROUND - hopping(t, 5400, 6800, 500, 18), rot: 0, face: 1 };
}

function goatRoofMarkup(): string {
  return (
    groundShadow(GROUND + 4, 170) +
    `<rect x="132" y="190" width="136" height="${GROUND - 190}" fill="#b8322a" stroke="#7a1e18" stroke-width="3"/>` +
    `<rect x="178" y="214" width="44" height="${GROUND - 214}" fill="#d8473c" stroke="#f4efe6" stroke-width="3"/>` +
    `<path d="M178 214 l44 ${GROUND - 214} M222 214 l-44 ${GROUND - 214}" stroke="#f4efe6" stroke-width="2"/>` +
    `<path d="M${EAVE_L.x - 6} ${EAVE_L.y + 5} L${PEAK.x} ${PEAK.y} L${EAVE_R.x + 6} ${EAVE_R.y + 5} z" fill="#6b4a3a" stroke="#3e2a20" stroke-width="3" stroke-linejoin="round"/>` +
    `<g class="goat">${goatFigure('goat')}</g><g class="parts"></g>`
  );
}

export const goatRoofScene: SceneFn = (options = {}) => {
  const text = options.text ?? GOATROOF_TEXT;
  const st = K.stage(goatRoofMarkup());
  const goat = st.q('.goat');
  const eye = st.q('.geye');
  const legs = ['.gl1', '.gl2', '.gl3', '.gl4'].map((s) => st.q(s));
  const parts = K.particles(st.q('.parts')!);
  const banner = bannerWords(st, text, { size: 48 });
  const at = moments();
  K.play(st.wrap, GOATROOF_MS, (t, dt) => {
    const pose = goatRoofPose(t);
    K.tf(goat, `translate(${pose.x.toFixed(1)},${pose.y.toFixed(1)}) rotate(${pose.rot.toFixed(1)}) translate(0,${-FEET}) scale(${pose.face},1)`);
    const moving = t < 2000 || (t >= 4200 && t < 5000);
    legs.forEach((leg, i) => K.tf(leg, moving ? `rotate(${(Math.sin(t / 70 + (i % 2) * Math.PI) * 24).toFixed(1)} ${[-19, 17, -11, 23][i]} 6)` : ''));
    blinkAt(eye, t, [1500, 3300, 6200], -16);
    if (t >= 2300 && t < 4100 && chance(0.06)) {
      parts.add({ x: PEAK.x + K.rnd(-30, 30), y: PEAK.y - 50, vy: -1.2, vx: K.rnd(-0.5, 0.5), g: 0, kind: K.pick(['♪', '♫']), color: '#3b82c4', size: 16, rot: 0, vr: 0, life: 1200 });
    }
    if (at(t, 5400)) {
      parts.burst(26, 318, GROUND - 10, { kind: 'straw', color: '#e8c95a', power: 5 });
      parts.burst(40, 318, GROUND - 20, { power: 6 });
    }
    if (t >= 5500) banner.update(t - 5500);
    parts.update(dt);
  });
};
