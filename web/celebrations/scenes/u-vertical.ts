// "Vertical Farm": grow lights flick on shelf by shelf and the lettuces pop up under them; a bunny
// hops in and jumps for joy.
import { celebKit as K, type SceneFn } from '../kit/celeb-kit';
import { bunnyFigure } from '../pieces/farm-figures';
import { moments, within } from '../pieces/beats';
import { bannerWords } from '../pieces/motion';

export const UVERTICAL_MS = 7600;
export const UVERTICAL_TEXT = 'LETTUCE CELEBRATE!';
export const SHELVES = [214, 168, 122, 76];
const LETTUCE_XS = [120, 160, 200, 240, 280];
/** Shelf k's light comes on at 400 + 600 k; its lettuce j pops up over 600 ms from 300 ms later, 90 ms apart. */
export const lightOn = (k: number): number => 400 + 600 * k;
export const lettuceStart = (k: number, j: number): number => lightOn(k) + 300 + 90 * j;
const CONFETTI = ['#5aa34a', '#8fd16a', '#3c8a3a', '#f2b8ff', '#ffd23f'];

export const uVerticalScene: SceneFn = (options = {}) => {
  const text = options.text ?? UVERTICAL_TEXT;
  const lettuce = `<circle cx="-6" cy="-6" r="7" fill="#8fd16a"/><circle cx="6" cy="-6" r="7" fill="#6ab85a"/><circle cx="0" cy="-10" r="7" fill="#a8e07a"/>`;
  const shelves = SHELVES.map(
    (y, k) =>
      `<rect class="glow${k}" x="96" y="${y - 40}" width="208" height="40" fill="#f2b8ff" opacity="0"/>` +
      `<rect class="lamp${k}" x="100" y="${y - 42}" width="200" height="5" rx="2" fill="#5a5070"/>` +
      LETTUCE_XS.map((x, j) => `<g transform="translate(${x},${y})"><g class="let" data-k="${k}" data-j="${j}">${lettuce}</g></g>`).join('') +
      `<rect x="92" y="${y}" width="216" height="6" fill="#b8bcc4"/>`,
  ).join('');
  const st = K.stage(
    `<rect x="2" y="18" width="396" height="280" rx="24" fill="#2a2838"/><rect x="2" y="262" width="396" height="34" fill="#44425a"/>` +
      `<path d="M94 262 V30 M306 262 V30" stroke="#8a8fa0" stroke-width="4"/>${shelves}<g class="bunny">${bunnyFigure('bn')}</g><g class="parts"></g>`,
  );
  const lamps = SHELVES.map((_, k) => st.q(`.lamp${k}`));
  const glows = SHELVES.map((_, k) => st.q(`.glow${k}`));
  const lettuces = [...st.svg.querySelectorAll('.let')];
  const bunny = st.q('.bunny');
  const parts = K.particles(st.q('.parts')!);
  const banner = bannerWords(st, text, { size: 34, y: 18 });
  const at = moments();
  K.play(st.wrap, UVERTICAL_MS, (t, dt) => {
    SHELVES.forEach((y, k) => {
      const on = t >= lightOn(k);
      lamps[k]?.setAttribute('fill', on ? '#f2b8ff' : '#5a5070');
      glows[k]?.setAttribute('opacity', on ? (0.18 + 0.04 * Math.sin(t / 120 + k)).toFixed(3) : '0');
      if (at(t, lightOn(k))) parts.burst(6, 200, y - 40, { kind: 'star', colors: ['#f2b8ff', '#fff'], power: 3, size: 7 });
    });
    for (const node of lettuces) {
      const start = lettuceStart(Number(node.getAttribute('data-k')), Number(node.getAttribute('data-j')));
      K.tf(node, `scale(${K.back(K.seg(t, start, start + 600)).toFixed(3)})`);
    }
    const bx = K.lerp(430, 348, K.out(K.seg(t, 2600, 3400)));
    const hop = t < 3400 ? Math.abs(Math.sin(t / 110)) * 10 : 0;
    const jump = within(t, 4000, 4700) ? Math.sin(K.seg(t, 4000, 4700) * Math.PI) * 44 : 0;
    K.tf(bunny, `translate(${bx.toFixed(1)},${(262 - 16 - hop - jump).toFixed(1)}) scale(-1,1)`);
    if (within(t, 4200, 4240)) parts.burst(60, 200, 120, { colors: CONFETTI, power: 7 });
    if (t >= 4300) banner.update(t - 4300);
    parts.update(dt);
  });
};
