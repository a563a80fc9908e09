// "Rooftop Garden": on a city roof three tomato plants shoot up one after another and their tomatoes
// swell and ripen red, sparkling.
import { celebKit as K, type SceneFn } from '../kit/celeb-kit';
import { bannerWords } from '../pieces/motion';
import { citySkyline, mixColour } from '../pieces/city-set';
import { within } from '../pieces/beats';

export const UROOFTOP_MS = 7400;
export const UROOFTOP_TEXT = 'GROWING UP!';
export const PLANTS = [110, 200, 290];
const ROOF = 222;
const SOIL = 246;
const GREEN = '#8fd16a';
const RED = '#e24a3a';
const TOMATO_AT: readonly (readonly [number, number])[] = [[-14, -40], [13, -58], [-9, -78]];

/** Tomato j of plant i reaches full size at this moment, then ripens over 500 ms. */
export function tomatoMoment(i: number, j: number): number {
  return 2200 + 350 * i + 250 * j;
}

/** Tomato (i, j) at t: its radius (3 → 7 with elastic over the 600 ms before its moment) and colour. */
export function tomatoAt(i: number, j: number, t: number): { r: number; colour: string } {
  const m = tomatoMoment(i, j);
  return { r: 3 + 4 * K.elastic(K.seg(t, m - 600, m)), colour: mixColour(GREEN, RED, K.seg(t, m, m + 500)) };
}

export const uRooftopScene: SceneFn = (options = {}) => {
  const text = options.text ?? UROOFTOP_TEXT;
  const plants = PLANTS.map(
    (x, i) =>
      `<g class="plant" transform="translate(${x},${SOIL})"><g class="grow${i}"><path d="M0 0 v-92 M0 -30 q-12 -4 -16 -12 M0 -50 q12 -4 16 -12 M0 -70 q-10 -4 -12 -12" stroke="#3c8a3a" stroke-width="3" fill="none"/>` +
      `<path d="M-16 -42 q-8 -6 -2 -10 q6 2 2 10 z M16 -62 q8 -6 2 -10 q-6 2 -2 10 z M-12 -82 q-8 -6 -2 -10 q6 2 2 10 z" fill="#5aa34a"/>` +
      TOMATO_AT.map(([tx, ty], j) => `<circle class="tom" data-i="${i}" data-j="${j}" cx="${tx}" cy="${ty}" r="3" fill="${GREEN}"/>`).join('') +
      `</g><path d="M-22 0 h44 l-4 20 h-36 z" fill="#b86a3a"/></g>`,
  ).join('');
  const st = K.stage(
    `<rect x="2" y="18" width="396" height="280" rx="24" fill="#cfe8f7"/>${citySkyline(ROOF, 3)}<rect x="2" y="${ROOF}" width="396" height="76" fill="#8c8f96"/>` +
      `<path d="M2 ${ROOF} h396" stroke="#6a6d74" stroke-width="4"/>${plants}<g class="parts"></g>`,
  );
  const grows = PLANTS.map((_, i) => st.q(`.grow${i}`));
  const tomatoes = [...st.svg.querySelectorAll('.tom')];
  const parts = K.particles(st.q('.parts')!);
  const banner = bannerWords(st, text, { size: 50, y: 60 });
  K.play(st.wrap, UROOFTOP_MS, (t, dt) => {
    grows.forEach((g, i) => K.tf(g, `scale(1,${Math.max(0.02, K.out(K.seg(t, 200 + 300 * i, 1900 + 300 * i))).toFixed(3)})`));
    for (const node of tomatoes) {
      const i = Number(node.getAttribute('data-i'));
      const j = Number(node.getAttribute('data-j'));
      const tom = tomatoAt(i, j, t);
      node.setAttribute('r', tom.r.toFixed(2));
      node.setAttribute('fill', tom.colour);
      const ripe = tomatoMoment(i, j) + 500;
      if (within(t, ripe, ripe + 40)) parts.burst(8, PLANTS[i]! + TOMATO_AT[j]![0], SOIL + TOMATO_AT[j]![1], { kind: 'star', colors: ['#ffd23f', '#fff1a8'], power: 3, size: 7 });
    }
    if (t >= 4300) banner.update(t - 4300);
    parts.update(dt);
  });
};
