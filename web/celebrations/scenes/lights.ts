// "Merry & Bright": a cow tangled in Christmas lights walks in and shakes; the bulbs blink on and chase
// through six colours, with a star blinking between her horns.
import { celebKit as K, type SceneFn } from '../kit/celeb-kit';
import { cowFigure } from '../pieces/farm-figures';
import { chance, moments, within } from '../pieces/beats';
import { bannerWords, groundShadow } from '../pieces/motion';
import { snowflake } from '../pieces/snow';

export const LIGHTS_MS = 7400;
export const LIGHTS_TEXT = 'MERRY & BRIGHT!';
export const BULB_COLOURS = ['#e24a3a', '#ffd23f', '#06d6a0', '#4cc9f0', '#b5179e', '#f28c28'];
const HOME = { x: 190, y: 232 };
const BULBS: readonly (readonly [number, number])[] = [[-34, -16], [-20, -4], [-6, 8], [8, -2], [22, -14], [34, -2], [40, 14], [-30, 12], [46, -28], [56, -16], [30, -30], [-14, -20]];

/** The colour of bulb i at t: dark before 2600, then one step along the six colours every 260 ms. */
export function bulbColour(i: number, t: number): string {
  if (t < 2600) return '#555';
  return BULB_COLOURS[(i + Math.floor((t - 2600) / 260)) % BULB_COLOURS.length]!;
}

export const lightsScene: SceneFn = (options = {}) => {
  const text = options.text ?? LIGHTS_TEXT;
  const wire = BULBS.map(([x, y]) => `${x},${y}`).join(' ');
  const bulbs = BULBS.map(([x, y], i) => `<circle class="bulb" data-i="${i}" cx="${x}" cy="${y + 3}" r="3.6" fill="#555"/>`).join('');
  const st = K.stage(
    `<rect x="2" y="18" width="396" height="280" rx="24" fill="#1f2e4e"/><path d="M2 258 q198 -12 396 0 V276 a22 22 0 0 1 -22 22 H24 a22 22 0 0 1 -22 -22 z" fill="#f4f8ff"/>${groundShadow(270, 120)}` +
      `<g class="cowAt">${cowFigure('cw')}<g class="lights"><polyline points="${wire}" stroke="#2a5a2a" stroke-width="1.5" fill="none"/>${bulbs}</g>` +
      `<path class="topStar" d="${K.STAR(9)}" transform="translate(44,-38)" fill="#ffd23f" stroke="#c98a12"/></g><g class="parts"></g>`,
  );
  const cow = st.q('.cowAt');
  const cowIn = st.q('.cwIn');
  const legs = [st.q('.cw .cl1'), st.q('.cw .cl2')];
  const bulbNodes = [...st.svg.querySelectorAll('.bulb')];
  const star = st.q('.topStar');
  const parts = K.particles(st.q('.parts')!);
  const banner = bannerWords(st, text, { size: 40, y: 60, fill: '#e24a3a', stroke: '#fff', sw: 6 });
  const at = moments();
  K.play(st.wrap, LIGHTS_MS, (t, dt) => {
    const p = K.seg(t, 0, 1600);
    const x = K.lerp(-70, HOME.x, K.out(p));
    const walking = p < 1;
    K.tf(cow, `translate(${x.toFixed(1)},${(HOME.y - (walking ? Math.abs(Math.sin(t / 110)) * 3 : 0)).toFixed(1)}) scale(1.2)`);
    legs.forEach((leg, i) => K.tf(leg, walking ? `rotate(${(Math.sin(t / 110 + i * Math.PI) * 24).toFixed(1)} ${i ? 22 : -22} 10)` : ''));
    const shake = within(t, 1800, 2600) ? Math.sin(t / 30) * 5 : 0;
    K.tf(cowIn, `rotate(${shake.toFixed(1)} 0 20)`);
    bulbNodes.forEach((b, i) => b.setAttribute('fill', bulbColour(i, t)));
    star?.setAttribute('opacity', t < 2600 ? '0.35' : Math.sin(t / 150) > 0 ? '1' : '0.45');
    if (at(t, 2600)) parts.burst(30, x + 20, HOME.y - 40, { kind: 'star', colors: BULB_COLOURS, power: 6 });
    if (chance(0.25)) snowflake(parts);
    if (t >= 2800) banner.update(t - 2800);
    parts.update(dt);
  });
};
