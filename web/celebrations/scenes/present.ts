// "Present Surprise": a present hops and wobbles, the lid flies off in a burst of confetti and ribbons,
// and a piglet in a bow pops out.
import { celebKit as K, type SceneFn } from '../kit/celeb-kit';
import { pigFigure } from '../pieces/farm-figures';
import { hopping, moments } from '../pieces/beats';
import { bannerWords, groundShadow } from '../pieces/motion';

export const PRESENT_MS = 7200;
export const PRESENT_TEXT = 'SURPRISE!';
const BOX = { x: 200, y: 266 };
const RIBBONS = ['#e24a3a', '#ffd23f', '#06d6a0', '#4cc9f0'];

export const presentScene: SceneFn = (options = {}) => {
  const text = options.text ?? PRESENT_TEXT;
  const st = K.stage(
    `${groundShadow(270, 110)}<g class="box"><g class="piglet" opacity="0">${pigFigure('pg')}<g transform="translate(22,-24)"><path d="M0 0 l-12 -8 v16 z M0 0 l12 -8 v16 z" fill="#e24a3a"/><circle r="4" fill="#c0392b"/></g></g>` +
      `<rect x="-46" y="-76" width="92" height="76" fill="#3b82c4" stroke="#1f5a94" stroke-width="2"/><rect x="-7" y="-76" width="14" height="76" fill="#ffd23f"/>` +
      `<g class="lid"><rect x="-52" y="-90" width="104" height="18" rx="3" fill="#4a94d8" stroke="#1f5a94" stroke-width="2"/><rect x="-7" y="-90" width="14" height="18" fill="#ffd23f"/>` +
      `<path d="M0 -90 q-26 -22 -30 -4 q4 8 30 4 q26 4 30 -4 q-4 -18 -30 4 z" fill="#ffd23f" stroke="#c98a12" stroke-width="1.5"/></g></g><g class="parts"></g>`,
  );
  const box = st.q('.box');
  const lid = st.q('.lid');
  const piglet = st.q('.piglet');
  const parts = K.particles(st.q('.parts')!);
  const banner = bannerWords(st, text, { size: 54, y: 60 });
  const at = moments();
  K.play(st.wrap, PRESENT_MS, (t, dt) => {
    const hop = hopping(t, 400, 2200, 450, 16);
    const wobble = t >= 400 && t < 2200 ? Math.sin(t / 70) * 6 : 0;
    K.tf(box, `translate(${BOX.x},${(BOX.y - hop).toFixed(1)}) rotate(${wobble.toFixed(1)})`);
    const fly = K.seg(t, 2200, 3000);
    lid?.setAttribute('opacity', (1 - K.seg(t, 2700, 3000)).toFixed(2));
    K.tf(lid, `translate(${(120 * fly).toFixed(1)},${(-160 * Math.sin(fly * Math.PI * 0.6)).toFixed(1)}) rotate(${(380 * fly).toFixed(0)} 0 -80)`);
    if (at(t, 2200)) {
      parts.burst(80, BOX.x, BOX.y - 90, { power: 8, spread: 2 });
      parts.burst(20, BOX.x, BOX.y - 90, { kind: 'straw', colors: RIBBONS, power: 6, spread: 1.6, size: 18 });
    }
    const pop = K.back(K.seg(t, 2250, 2900));
    piglet?.setAttribute('opacity', t >= 2250 ? '1' : '0');
    const sway = t >= 3000 ? Math.sin((t - 3000) / 250) * 8 : 0;
    K.tf(piglet, `translate(0,${(-40 - 60 * pop).toFixed(1)}) rotate(${sway.toFixed(1)} 0 20)`);
    if (t >= 2600) banner.update(t - 2600);
    parts.update(dt);
  });
};
