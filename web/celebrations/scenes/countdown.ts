// "New Year Countdown": big numerals count 3, 2, 1, the rooster crows and fireworks burst over the farm.
import { celebKit as K, type SceneFn } from '../kit/celeb-kit';
import { henFigure } from '../pieces/farm-figures';
import { moments, within } from '../pieces/beats';
import { bannerWords, groundShadow } from '../pieces/motion';
import { speechBubble } from '../pieces/bubble';
import { FONT } from '../kit/style';

export const COUNTDOWN_MS = 7800;
export const COUNTDOWN_TEXT = 'HAPPY NEW YEAR!';
/** Each firework: its moment, place and pair of colours. */
export const FIREWORKS = [
  { at: 3300, x: 90, y: 70, colors: ['#ff4d6d', '#ff8fab'] },
  { at: 3800, x: 320, y: 60, colors: ['#ffb703', '#ffe680'] },
  { at: 4300, x: 160, y: 40, colors: ['#4cc9f0', '#9ad8ff'] },
  { at: 4900, x: 270, y: 90, colors: ['#06d6a0', '#b5179e'] },
] as const;

/** The numeral shown at t ("3" from 600, "2" from 1500, "1" from 2400, none from 3300) with its scale and opacity. */
export function numeralAt(t: number): { text: string; scale: number; opacity: number } | null {
  if (t < 600 || t >= 3300) return null;
  const k = Math.floor((t - 600) / 900);
  const u = t - 600 - 900 * k;
  return { text: String(3 - k), scale: K.back(u / 300), opacity: 1 - K.seg(u, 630, 900) };
}

export const countdownScene: SceneFn = (options = {}) => {
  const text = options.text ?? COUNTDOWN_TEXT;
  const st = K.stage(
    `<rect x="2" y="18" width="396" height="280" rx="24" fill="#141a3a"/><path d="M2 256 q198 -12 396 0 V276 a22 22 0 0 1 -22 22 H24 a22 22 0 0 1 -22 -22 z" fill="#2a3a24"/>${groundShadow(270, 120)}` +
      `<text class="num" x="200" y="130" text-anchor="middle" dominant-baseline="central" opacity="0" fill="#ffd23f" stroke="#7a3b12" stroke-width="5" paint-order="stroke" style="font-family:${FONT};font-weight:900;font-size:76px"></text>` +
      `<g class="rooster"><path d="M-22 -4 q-24 -16 -30 -40 q14 6 20 16 q-2 -22 6 -34 q6 18 8 34" fill="#1e6a3a" stroke="#144a28" stroke-width="1.5"/>${henFigure('rs', '#c0562a', '#7a3416')}</g>` +
      `${speechBubble('crow', 250, 190, 186, 'COCK-A-DOODLE-DOO!', 13)}<g class="parts"></g>`,
  );
  const num = st.q('.num');
  const rooster = st.q('.rooster');
  const head = st.q('.rsIn');
  const crow = st.q('.crow');
  const parts = K.particles(st.q('.parts')!);
  const banner = bannerWords(st, text, { size: 40, y: 54 });
  const at = moments();
  K.play(st.wrap, COUNTDOWN_MS, (t, dt) => {
    const n = numeralAt(t);
    num!.textContent = n?.text ?? '';
    num?.setAttribute('opacity', n ? n.opacity.toFixed(2) : '0');
    K.tf(num, `translate(200,130) scale(${(n?.scale ?? 0).toFixed(3)}) translate(-200,-130)`);
    const crowing = within(t, 3300, 4300);
    K.tf(rooster, `translate(120,238) scale(1.3)`);
    K.tf(head, crowing ? `rotate(${(-14 + Math.sin(t / 60) * 3).toFixed(1)} 0 10)` : '');
    crow?.setAttribute('opacity', crowing ? '1' : '0');
    for (const fw of FIREWORKS) {
      if (!at(t, fw.at)) continue;
      parts.burst(90, fw.x, fw.y, { kind: 'dot', colors: fw.colors, power: 6, g: 0.05, drag: 0.97, life: 1700, size: 4 });
      parts.burst(10, fw.x, fw.y, { kind: 'star', colors: fw.colors, power: 4, g: 0.05, drag: 0.97, life: 1700 });
    }
    if (t >= 3400) banner.update(t - 3400);
    parts.update(dt);
  });
};
