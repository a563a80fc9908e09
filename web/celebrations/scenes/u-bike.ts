// "Fresh Delivery": a hen pedals a cargo bike of vegetables down the city street, rings DING DING,
// tosses a tomato up and catches it, and rides off.
import { celebKit as K, type SceneFn } from '../kit/celeb-kit';
import { henFigure } from '../pieces/farm-figures';
import { floatingWord, moments } from '../pieces/beats';
import { bannerWords } from '../pieces/motion';
import { CARROT, GREENS, TOMATOES, citySkyline } from '../pieces/city-set';

export const UBIKE_MS = 7400;
export const UBIKE_TEXT = 'FRESH DELIVERY!';
const STREET = 256;

/** The bike's x: in 0..2400 (−90 → 190), stopped until 4200, off to the right by 6400. */
export function bikeX(t: number): number {
  if (t < 2400) return K.lerp(-90, 190, K.out(K.seg(t, 0, 2400)));
  return K.lerp(190, 520, K.inn(K.seg(t, 4200, 6400)));
}

const wheel = (cx: number, cls: string): string =>
  `<g class="${cls}" transform="translate(${cx},0)"><circle r="14" fill="none" stroke="#333" stroke-width="3"/><path d="M-14 0 h28 M0 -14 v28" stroke="#888" stroke-width="1.5"/></g>`;

export const uBikeScene: SceneFn = (options = {}) => {
  const text = options.text ?? UBIKE_TEXT;
  const st = K.stage(
    `<rect x="2" y="18" width="396" height="280" rx="24" fill="#e6f0fa"/>${citySkyline(214, 7)}<rect x="2" y="214" width="396" height="20" fill="#c9ccd2"/>` +
      `<rect x="2" y="234" width="396" height="62" fill="#6a6d74"/><path d="M10 ${STREET + 20} h380" stroke="#fff" stroke-width="3" stroke-dasharray="18 14"/>` +
      `<g class="bike"><g class="wheels">${wheel(-34, 'w1')}${wheel(34, 'w2')}</g>` +
      `<path d="M-34 0 L-6 -20 L34 0 M-6 -20 L18 -24 M-6 -20 v-8" stroke="#3b82c4" stroke-width="3" fill="none"/><path d="M-70 -28 h46 v24 h-46 z" fill="#d9a83a" stroke="#8a5a2a" stroke-width="2"/>` +
      `<g transform="translate(-60,-32)">${TOMATOES}</g><g transform="translate(-42,-30)">${CARROT}</g><g transform="translate(-32,-36)">${GREENS}</g>` +
      `<g class="rider" transform="translate(2,-44) scale(0.8)">${henFigure('hn', '#fff', '#9a9a9a')}</g><circle cx="18" cy="-26" r="3" fill="#ffd23f"/></g>` +
      `<g class="toss" opacity="0"><circle r="6" fill="#e24a3a"/><path d="M-2 -6 l2 -3 l2 3" stroke="#3c8a3a" stroke-width="2" fill="none"/></g><g class="parts"></g>`,
  );
  const bike = st.q('.bike');
  const wheels = [st.q('.w1'), st.q('.w2')];
  const toss = st.q('.toss');
  const parts = K.particles(st.q('.parts')!);
  const banner = bannerWords(st, text, { size: 40, y: 60 });
  const at = moments();
  K.play(st.wrap, UBIKE_MS, (t, dt) => {
    const x = bikeX(t);
    K.tf(bike, `translate(${x.toFixed(1)},${STREET})`);
    wheels.forEach((w, i) => K.tf(w, `translate(${i ? 34 : -34},0) rotate(${((x * 180) / (Math.PI * 14)).toFixed(0)})`));
    for (const ms of [900, 1300]) {
      if (at(t, ms)) floatingWord(parts, 'DING!', x + 30, STREET - 60, '#b5179e', 15, 800);
    }
    const p = K.seg(t, 2500, 3500);
    toss?.setAttribute('opacity', t >= 2500 && t < 3500 ? '1' : '0');
    K.tf(toss, `translate(${(x + 8).toFixed(1)},${(STREET - 58 - Math.sin(p * Math.PI) * 110).toFixed(1)}) rotate(${(540 * p).toFixed(0)})`);
    if (at(t, 3500)) parts.burst(20, x + 8, STREET - 60, { kind: 'star', colors: ['#ffd23f', '#fff1a8', '#e24a3a'], power: 5 });
    if (t >= 3600) banner.update(t - 3600);
    parts.update(dt);
  });
};
