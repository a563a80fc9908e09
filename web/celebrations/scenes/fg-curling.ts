// "Sheep Curling": on the ice a sheep slides the stone while two hens sweep like mad in front of it;
// it stops dead centre in the house.
import { celebKit as K, type SceneFn } from '../kit/celeb-kit';
import { henFigure, sheepFigure } from '../pieces/farm-figures';
import { chance, hopping, moments } from '../pieces/beats';
import { bannerWords, swingLegs } from '../pieces/motion';

export const FGCURLING_MS = 7400;
export const FGCURLING_TEXT = 'RIGHT ON TARGET!';
const ICE = 252;
const HOUSE = 320;

/** The stone's x: 62 → 320 over 900..4200 with a quadratic ease-out (no speed left at the end). */
export function stoneX(t: number): number {
  const p = K.seg(t, 900, 4200);
  return K.lerp(62, HOUSE, 1 - (1 - p) ** 2);
}

export const fgCurlingScene: SceneFn = (options = {}) => {
  const text = options.text ?? FGCURLING_TEXT;
  const rings = [['#3b82c4', 34], ['#fff', 24], ['#e24a3a', 14], ['#fff', 5]] as const;
  const house = rings.map(([c, r]) => `<ellipse cx="${HOUSE}" cy="${ICE}" rx="${r}" ry="${(r * 0.35).toFixed(1)}" fill="${c}"/>`).join('');
  const broom = (cls: string): string => `<g class="${cls}"><line x1="0" y1="-10" x2="20" y2="22" stroke="#8a5a2a" stroke-width="3"/><rect x="14" y="20" width="14" height="6" rx="2" fill="#e24a3a"/></g>`;
  const st = K.stage(
    `<rect x="2" y="196" width="396" height="100" rx="22" fill="#e8f6ff"/><path d="M20 ${ICE} h360" stroke="#cde6f6" stroke-width="1"/>${house}` +
      `<g class="pusher">${sheepFigure('sp')}</g>` +
      `<g class="stone"><ellipse cx="0" cy="0" rx="14" ry="6" fill="#8a8f98"/><rect x="-12" y="-8" width="24" height="8" rx="3" fill="#a8adb6"/><path d="M-4 -8 v-5 h10" stroke="#e24a3a" stroke-width="3" fill="none"/></g>` +
      `<g class="sw1">${henFigure('sa', '#fff', '#9a9a9a')}${broom('br1')}</g><g class="sw2">${henFigure('sb', '#b5651d', '#7a3e12')}${broom('br2')}</g><g class="parts"></g>`,
  );
  const pusher = st.q('.pusher');
  const stone = st.q('.stone');
  const sweepers = [st.q('.sw1'), st.q('.sw2')];
  const brooms = [st.q('.br1'), st.q('.br2')];
  const parts = K.particles(st.q('.parts')!);
  const banner = bannerWords(st, text, { size: 38, y: 60 });
  const at = moments();
  K.play(st.wrap, FGCURLING_MS, (t, dt) => {
    const sx = stoneX(t);
    K.tf(stone, `translate(${sx.toFixed(1)},${ICE})`);
    // The sheep pushes off behind the stone and slides after it, slower.
    const px = t < 900 ? K.lerp(-10, 30, K.seg(t, 0, 900)) : K.lerp(30, 150, K.out(K.seg(t, 900, 3000)));
    K.tf(pusher, `translate(${px.toFixed(1)},${ICE - 18}) scale(0.8)`);
    if (t < 900) swingLegs(st, ['.sp .spl1', '.sp .spl2', '.sp .spl3', '.sp .spl4'], t, 70, 20);
    const sweeping = t >= 1000 && t < 4100;
    sweepers.forEach((s, i) => {
      const x = sweeping ? sx + 36 + i * 30 : t < 1000 ? K.lerp(140 + i * 30, stoneX(1000) + 36 + i * 30, K.seg(t, 600, 1000)) : HOUSE + 40 + i * 30;
      const jump = hopping(t, 4300, 7000, 420 + i * 60, 18);
      K.tf(s, `translate(${x.toFixed(1)},${(ICE - 20 - jump).toFixed(1)}) scale(-0.6,0.6)`);
      K.tf(brooms[i], sweeping ? `rotate(${(Math.sin(t / 35 + i * 2) * 20).toFixed(1)} 0 -10)` : '');
      if (sweeping && chance(0.4)) parts.add({ x: x - 14, y: ICE + 2, vx: K.rnd(-1.5, 1.5), vy: K.rnd(-2, -0.5), g: 0.12, kind: 'dot', color: '#ffffff', size: K.rnd(2, 4), life: 500, fade: 200 });
    });
    if (at(t, 4200)) {
      parts.burst(60, HOUSE, ICE - 30, { power: 7 });
      parts.burst(12, HOUSE, ICE - 10, { kind: 'star', colors: ['#ffd23f', '#fff1a8'], power: 5 });
    }
    if (t >= 4300) banner.update(t - 4300);
    parts.update(dt);
  });
};
