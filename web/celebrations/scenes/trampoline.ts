// "Hen Trampoline": three hens bounce on a trampoline, higher and higher, the mat sagging under each
// landing; the last one does a somersault.
import { celebKit as K, type SceneFn } from '../kit/celeb-kit';
import { henFigure } from '../pieces/farm-figures';
import { moments } from '../pieces/beats';
import { bannerWords, groundShadow } from '../pieces/motion';

export const TRAMPOLINE_MS = 7400;
export const TRAMPOLINE_TEXT = 'BOING-TASTIC!';
const MAT = 226;
const HENS = [
  { x: 160, period: 700, grow: 60, body: '#ffffff', line: '#9a9a9a' },
  { x: 200, period: 760, grow: 85, body: '#b8652e', line: '#7a3e18' },
  { x: 240, period: 820, grow: 110, body: '#2b2b2b', line: '#111111' },
];

/** Hen i's height above the mat at t: bounces of her period, 230 ms behind the hen before her, growing from 30 over 4000 ms. */
export function henHeight(i: number, t: number): number {
  const hen = HENS[i]!;
  const local = t - 230 * i;
  if (local < 0) return 0;
  const top = 30 + hen.grow * Math.min(1, t / 4000);
  return Math.abs(Math.sin((Math.PI * local) / hen.period)) * top;
}

export const trampolineScene: SceneFn = (options = {}) => {
  const text = options.text ?? TRAMPOLINE_TEXT;
  const hens = HENS.map((h, i) => henFigure(`th${i}`, h.body, h.line)).join('');
  const st = K.stage(
    `${groundShadow(266, 130)}` +
      `<path d="M92 ${MAT} l-10 40 M308 ${MAT} l10 40 M150 ${MAT} l-4 40 M250 ${MAT} l4 40" stroke="#3a3a44" stroke-width="5" stroke-linecap="round"/>` +
      `<path class="mat" d="" fill="none" stroke="#1d4f85" stroke-width="7" stroke-linecap="round"/>` +
      `<path d="M88 ${MAT} h224" stroke="#e24a3a" stroke-width="7" stroke-linecap="round"/>` +
      `${hens}<g class="parts"></g>`,
  );
  const mat = st.q('.mat');
  const henNodes = HENS.map((_, i) => st.q(`.th${i}`));
  const parts = K.particles(st.q('.parts')!);
  const banner = bannerWords(st, text, { size: 46 });
  const at = moments();
  K.play(st.wrap, TRAMPOLINE_MS, (t, dt) => {
    let sag = 0;
    let sagX = 200;
    HENS.forEach((hen, i) => {
      const h = henHeight(i, t);
      const press = Math.max(0, 1 - h / 12) * 18;
      if (press > sag) {
        sag = press;
        sagX = hen.x;
      }
      const flip = i === 2 ? 360 * K.ease(K.seg(t, 3600, 4300)) : 0;
      const stretch = h > 12 ? 1.08 : 1 - press / 60;
      K.tf(henNodes[i], `translate(${hen.x},${(MAT - 24 - h + press).toFixed(1)}) rotate(${flip.toFixed(0)}) scale(${(2 - stretch).toFixed(3)},${stretch.toFixed(3)})`);
      const wing = henNodes[i]?.querySelector('.hw');
      K.tf(wing, `rotate(${(h > 12 ? Math.sin(t / 60 + i) * 30 : 0).toFixed(1)} -2 2)`);
    });
    mat?.setAttribute('d', `M92 ${MAT + 3} Q${sagX} ${(MAT + 3 + 2 * sag).toFixed(1)} 308 ${MAT + 3}`);
    if (at(t, 4300)) parts.burst(50, 200, 120, { power: 7 });
    if (t >= 4300) banner.update(t - 4300);
    parts.update(dt);
  });
};
