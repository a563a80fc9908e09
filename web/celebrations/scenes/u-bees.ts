// "Sweet City": bees loop out of a rooftop hive round the towers, leaving honey dots, while the honey
// jar fills up.
import { celebKit as K, type SceneFn } from '../kit/celeb-kit';
import { chance, within } from '../pieces/beats';
import { bannerWords } from '../pieces/motion';
import { citySkyline } from '../pieces/city-set';
import { el } from '../kit/svg';

export const UBEES_MS = 7400;
export const UBEES_TEXT = 'SWEET CITY!';
export const CITY_BEES = 8;
const HIVE = { x: 60, y: 244 };
const JAR = { x: 338, y: 268 };

/** Bee i's place at t: one loop of 3600 ms round the towers from 180 i, starting and ending at the hive. */
export function cityBeeAt(i: number, t: number): { x: number; y: number; out: boolean } {
  const p = K.seg(t, 180 * i, 180 * i + 3600);
  const a = Math.PI + p * Math.PI * 2;
  const reach = Math.sin(p * Math.PI);
  return { x: K.lerp(HIVE.x, 200 + Math.cos(a) * 150, reach), y: K.lerp(HIVE.y - 14, 140 + Math.sin(a) * 90, reach), out: p > 0 && p < 1 };
}

export const uBeesScene: SceneFn = (options = {}) => {
  const text = options.text ?? UBEES_TEXT;
  const st = K.stage(
    `<rect x="2" y="18" width="396" height="280" rx="24" fill="#dff0fb"/>${citySkyline(250, 11)}<rect x="2" y="250" width="396" height="46" fill="#8c8f96"/>` +
      `<g transform="translate(${HIVE.x},${HIVE.y})"><rect x="-22" y="-24" width="44" height="26" fill="#f2c94c" stroke="#a0641c" stroke-width="2"/><rect x="-24" y="-30" width="48" height="7" fill="#d9a83a"/><rect x="-6" y="-6" width="12" height="4" fill="#3a2a10"/></g>` +
      `<g transform="translate(${JAR.x},${JAR.y})"><rect x="-22" y="-44" width="44" height="44" rx="8" fill="#fff" stroke="#9ab" stroke-width="2" opacity="0.7"/>` +
      `<clipPath id="bcJar"><rect x="-20" y="-42" width="40" height="40" rx="7"/></clipPath><g clip-path="url(#bcJar)"><rect class="honey" x="-20" y="-2" width="40" height="40" fill="#f5a623"/></g>` +
      `<rect x="-24" y="-52" width="48" height="9" rx="3" fill="#c0392b"/></g><g class="dots"></g><g class="bees"></g><g class="parts"></g>`,
  );
  const honey = st.q('.honey');
  const bees = st.q('.bees')!;
  const dots = K.particles(st.q('.dots')!);
  const flyers = Array.from({ length: CITY_BEES }, () => {
    const b = el('g', { opacity: 0 }, bees);
    b.innerHTML = `<ellipse rx="6" ry="4.5" fill="#ffd23f" stroke="#3a2a10"/><path d="M-2 -4 v8 M2 -4 v8" stroke="#3a2a10" stroke-width="1.8"/><ellipse class="wing" cx="-1" cy="-6" rx="4" ry="3" fill="#dff3ff" opacity="0.85"/>`;
    return b;
  });
  const parts = K.particles(st.q('.parts')!);
  const banner = bannerWords(st, text, { size: 50, y: 60 });
  K.play(st.wrap, UBEES_MS, (t, dt) => {
    flyers.forEach((b, i) => {
      const at = cityBeeAt(i, t);
      b.setAttribute('opacity', at.out ? '1' : '0');
      K.tf(b, `translate(${at.x.toFixed(1)},${(at.y + Math.sin(t / 40 + i) * 1.5).toFixed(1)})`);
      if (at.out && chance(0.25)) dots.add({ x: at.x, y: at.y, vx: 0, vy: 0, g: 0.01, kind: 'dot', color: '#ff9a1f', size: 3.5, life: 1400, fade: 600 });
    });
    const fill = K.ease(K.seg(t, 2200, 4800));
    K.tf(honey, `translate(0,${(-40 * fill).toFixed(1)})`);
    if (within(t, 4800, 4840)) parts.burst(40, JAR.x, JAR.y - 40, { kind: 'star', colors: ['#ffd23f', '#f5a623', '#fff1a8'], power: 6 });
    if (t >= 4600) banner.update(t - 4600);
    dots.update(dt);
    parts.update(dt);
  });
};
