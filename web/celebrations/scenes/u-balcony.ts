// "Balcony Boss": a hen hops onto the flower pot on her balcony and lays an egg; the neighbours'
// windows light up one by one; she bows.
import { celebKit as K, type SceneFn } from '../kit/celeb-kit';
import { henFigure } from '../pieces/farm-figures';
import { moments, within } from '../pieces/beats';
import { bannerWords } from '../pieces/motion';

export const UBALCONY_MS = 7400;
export const UBALCONY_TEXT = 'BALCONY BOSS!';
/** The ten windows in grid order (top row left to right first), less the two middle ones of the bottom row. */
export const WINDOWS: readonly (readonly [number, number])[] = [0, 1, 2].flatMap((r) =>
  [0, 1, 2, 3].filter((c) => !(r === 2 && (c === 1 || c === 2))).map((c) => [82 + 66 * c, 46 + 62 * r] as const),
);
/** Window k lights at 3200 + 110 k. */
export const windowLit = (k: number, t: number): boolean => t >= 3200 + 110 * k;
const POT = { x: 200, y: 226 };

export const uBalconyScene: SceneFn = (options = {}) => {
  const text = options.text ?? UBALCONY_TEXT;
  const bricks = Array.from({ length: 12 }, (_, r) => `<path d="M60 ${40 + r * 20} h280" stroke="#8a3a2a" stroke-width="1" opacity="0.5"/>`).join('');
  const windows = WINDOWS.map(([x, y], k) => `<rect class="win" data-k="${k}" x="${x}" y="${y}" width="36" height="40" rx="3" fill="#3a4a5e" stroke="#f4efe6" stroke-width="3"/>`).join('');
  const st = K.stage(
    `<rect x="60" y="20" width="280" height="256" fill="#b8543a"/>${bricks}${windows}` +
      `<rect x="150" y="170" width="100" height="70" fill="#3a4a5e" stroke="#f4efe6" stroke-width="3"/>` +
      `<g class="hen">${henFigure('hn', '#b5651d', '#7a3e12')}</g>` +
      `<g class="egg" opacity="0"><ellipse rx="6" ry="8" fill="#fff6e0" stroke="#c9a55a"/></g>` +
      `<path d="M${POT.x - 18} ${POT.y} h36 l-5 20 h-26 z" fill="#c96a3a"/><circle cx="${POT.x - 14}" cy="${POT.y - 4}" r="5" fill="#ff6b9a"/><circle cx="${POT.x + 14}" cy="${POT.y - 4}" r="5" fill="#ffd23f"/>` +
      `<rect x="136" y="240" width="128" height="8" fill="#555"/><path d="${Array.from({ length: 9 }, (_, i) => `M${142 + i * 15} 240 v-26`).join(' ')} M136 214 h128" stroke="#555" stroke-width="3"/>` +
      `<g class="parts"></g>`,
  );
  const hen = st.q('.hen');
  const henIn = st.q('.hnIn');
  const egg = st.q('.egg');
  const wins = [...st.svg.querySelectorAll('.win')];
  const parts = K.particles(st.q('.parts')!);
  const banner = bannerWords(st, text, { size: 44, y: 50 });
  const at = moments();
  K.play(st.wrap, UBALCONY_MS, (t, dt) => {
    const p = K.seg(t, 0, 1300);
    const hx = K.lerp(140, POT.x, p);
    const hy = K.lerp(214, POT.y - 22, p) - Math.abs(Math.sin(p * Math.PI * 2)) * 24;
    const settle = within(t, 1300, 2700) ? Math.sin(t / 60) * 4 : 0;
    const bow = within(t, 4500, 5300) ? Math.sin(K.seg(t, 4500, 5300) * Math.PI) * 30 : 0;
    K.tf(hen, `translate(${hx.toFixed(1)},${hy.toFixed(1)}) scale(0.9)`);
    K.tf(henIn, `rotate(${(settle + bow).toFixed(1)} 0 14)`);
    if (at(t, 2700)) parts.burst(16, POT.x, POT.y - 6, { kind: 'straw', colors: ['#e8c25a', '#d9a83a'], power: 4, size: 10 });
    const roll = K.seg(t, 2700, 3200);
    egg?.setAttribute('opacity', t >= 2700 ? '1' : '0');
    K.tf(egg, `translate(${(POT.x + 4 + 40 * K.out(roll)).toFixed(1)},${(POT.y - 6 + 20 * K.inn(roll)).toFixed(1)}) rotate(${(300 * roll).toFixed(0)})`);
    wins.forEach((w, k) => {
      w.setAttribute('fill', windowLit(k, t) ? '#ffe680' : '#3a4a5e');
      const [x, y] = WINDOWS[k]!;
      if (at(t, 3200 + 110 * k)) parts.burst(5, x + 18, y + 20, { kind: 'star', colors: ['#fff1a8', '#ffd23f'], power: 3, size: 7 });
    });
    if (t >= 4400) banner.update(t - 4400);
    parts.update(dt);
  });
};
