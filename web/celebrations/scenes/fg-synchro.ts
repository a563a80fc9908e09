// "Synchronized Swimming": four ducks swim in, bob in time, dive together, kick their feet up out of
// the water and pop back up waving.
import { celebKit as K, type SceneFn } from '../kit/celeb-kit';
import { duckFigure } from '../pieces/farm-figures';
import { moments } from '../pieces/beats';
import { bannerWords, groundShadow } from '../pieces/motion';

export const FGSYNCHRO_MS = 7600;
export const FGSYNCHRO_TEXT = 'PERFECT SYNC!';
const XS = [110, 170, 230, 290];
const WATER = 234;

/** How far under the surface every duck is at t: 0 afloat, 1 right under (2400..2700 down, 3900..4200 up). */
export function depth(t: number): number {
  return K.ease(K.seg(t, 2400, 2700)) * (1 - K.back(K.seg(t, 3900, 4200)));
}

export const fgSynchroScene: SceneFn = (options = {}) => {
  const text = options.text ?? FGSYNCHRO_TEXT;
  const feet = `<g class="feet" opacity="0"><path d="M-4 0 v-22 M4 0 v-22" stroke="#e8913a" stroke-width="3"/><path d="M-4 -22 l-6 -8 h8 z M4 -22 l-2 -8 h8 z" fill="#e8913a"/></g>`;
  const st = K.stage(
    `${groundShadow(284, 190)}<rect x="10" y="${WATER - 6}" width="380" height="62" rx="14" fill="#3b82c4"/>` +
      XS.map((_, i) => `<g class="swim" data-i="${i}">${duckFigure(`dk${i}`, true)}</g>`).join('') +
      `<rect x="10" y="${WATER}" width="380" height="56" rx="14" fill="#4c9ad8" opacity="0.96"/><path class="wave" d="" stroke="#9ad8ff" stroke-width="3" fill="none"/>` +
      XS.map((x) => `<g class="kick" transform="translate(${x},${WATER})">${feet}</g>`).join('') +
      `<g class="parts"></g>`,
  );
  const swimmers = XS.map((_, i) => st.q(`.dk${i}`));
  const wings = XS.map((_, i) => st.q(`.dk${i} .dwing`));
  const kicks = [...st.svg.querySelectorAll('.kick .feet')];
  const wave = st.q('.wave');
  const parts = K.particles(st.q('.parts')!);
  const banner = bannerWords(st, text, { size: 44, y: 60 });
  const at = moments();
  K.play(st.wrap, FGSYNCHRO_MS, (t, dt) => {
    const swimIn = K.out(K.seg(t, 0, 1500));
    const bob = t >= 1500 && t < 2400 ? Math.abs(Math.sin(((t - 1500) / 300) * Math.PI)) * 8 : 0;
    const d = depth(t);
    XS.forEach((x, i) => {
      K.tf(swimmers[i], `translate(${K.lerp(x - 260, x, swimIn).toFixed(1)},${(WATER - 8 - bob + d * 52).toFixed(1)}) rotate(${(d * 60).toFixed(0)})`);
      const waving = t >= 4400 ? Math.sin(t / 90) * 40 : 0;
      K.tf(wings[i], `rotate(${waving.toFixed(1)} 6 0)`);
      const kicking = t >= 2700 && t < 3900;
      kicks[i]?.setAttribute('opacity', kicking ? '1' : '0');
      K.tf(kicks[i], `translate(0,${(-6 * K.out(K.seg(t, 2700, 2900))).toFixed(1)}) rotate(${(Math.sin(t / 80) * 14).toFixed(1)})`);
    });
    let path = `M14 ${WATER}`;
    for (let x = 14; x <= 386; x += 12) path += ` L${x} ${(WATER + Math.sin(t / 200 + x / 30) * 2).toFixed(1)}`;
    wave?.setAttribute('d', path);
    if (at(t, 2500)) XS.forEach((x) => parts.burst(10, x, WATER, { kind: 'dot', colors: ['#9ad8ff', '#fff'], power: 4, size: 5, spread: 1.6 }));
    if (at(t, 3950)) {
      XS.forEach((x) => parts.burst(12, x, WATER, { kind: 'dot', colors: ['#9ad8ff', '#fff'], power: 5, size: 5, spread: 1.6 }));
      parts.burst(14, 200, 180, { kind: 'star', colors: ['#ffd23f', '#fff1a8'], power: 6 });
    }
    if (t >= 4300) banner.update(t - 4300);
    parts.update(dt);
  });
};
