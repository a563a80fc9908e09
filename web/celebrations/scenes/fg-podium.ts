// "The Podium": goat, sheep and pig hop onto the winners' blocks, the medals drop on, confetti flies,
// cameras flash and the pig bites her gold medal.
import { celebKit as K, type SceneFn } from '../kit/celeb-kit';
import { goatFigure, pigFigure, sheepFigure } from '../pieces/farm-figures';
import { chance, within } from '../pieces/beats';
import { bannerWords, groundShadow } from '../pieces/motion';
import { medalFigure } from '../pieces/games-set';
import { FONT } from '../kit/style';

export const FGPODIUM_MS = 7600;
export const FGPODIUM_TEXT = 'GOLD MEDAL DAY!';
const GROUND = 272;
/** The blocks: number, x, height, colour. */
export const BLOCKS = [
  { n: '2', x: 120, h: 50, fill: '#b8c4d4' },
  { n: '1', x: 200, h: 76, fill: '#ffd23f' },
  { n: '3', x: 280, h: 34, fill: '#d9925a' },
] as const;
/** Each animal: its figure, its block, the moment its hop starts, and how far its feet are below its origin. */
const CLIMBERS = [
  { cls: 'goat', block: 2, start: 300, feet: 24 },
  { cls: 'sp', block: 0, start: 900, feet: 24 },
  { cls: 'pg', block: 1, start: 1500, feet: 22 },
] as const;
/** The medals: drop moment, place, colours and label. */
export const MEDALS = [
  { at: 2000, x: 287, y: 216, fill: '#d9925a', line: '#7a4520', label: '3' },
  { at: 2200, x: 129, y: 218, fill: '#dfe6ee', line: '#6a7480', label: '2' },
  { at: 2400, x: 211, y: 182, fill: '#ffd23f', line: '#9a6a0a', label: '1' },
] as const;

/** Where climber i stands at t: on the ground before its block, a 600 ms hop 50 high, then on top. */
export function climberAt(i: number, t: number): { x: number; y: number } {
  const c = CLIMBERS[i]!;
  const b = BLOCKS[c.block];
  const p = K.seg(t, c.start, c.start + 600);
  const top = GROUND - b.h - c.feet;
  const x = K.lerp(b.x - 52, b.x, p);
  return { x, y: K.lerp(GROUND - c.feet, top, p) - Math.sin(p * Math.PI) * 50 };
}

export const fgPodiumScene: SceneFn = (options = {}) => {
  const text = options.text ?? FGPODIUM_TEXT;
  const blocks = BLOCKS.map(
    (b) =>
      `<rect x="${b.x - 36}" y="${GROUND - b.h}" width="72" height="${b.h}" fill="${b.fill}" stroke="#00000033" stroke-width="2"/>` +
      `<text x="${b.x}" y="${GROUND - b.h / 2}" text-anchor="middle" dominant-baseline="central" fill="#fff" style="font-family:${FONT};font-weight:900;font-size:28px">${b.n}</text>`,
  ).join('');
  const st = K.stage(
    `${groundShadow(GROUND + 2)}${blocks}<g class="c0">${goatFigure('goat')}</g><g class="c1">${sheepFigure('sp')}</g><g class="c2">${pigFigure('pg')}</g>` +
      MEDALS.map((m, i) => `<g class="m${i}" opacity="0">${medalFigure(`medal${i}`, m.fill, m.line, m.label)}</g>`).join('') +
      `<g class="parts"></g>`,
  );
  const climbers = CLIMBERS.map((_, i) => st.q(`.c${i}`));
  const medals = MEDALS.map((_, i) => st.q(`.m${i}`));
  const pigHead = st.q('.pg .pgh');
  const parts = K.particles(st.q('.parts')!);
  const banner = bannerWords(st, text, { size: 40, y: 60 });
  K.play(st.wrap, FGPODIUM_MS, (t, dt) => {
    climbers.forEach((node, i) => {
      const { x, y } = climberAt(i, t);
      K.tf(node, `translate(${x.toFixed(1)},${y.toFixed(1)}) scale(0.75)`);
    });
    MEDALS.forEach((m, i) => {
      const node = medals[i];
      node?.setAttribute('opacity', t >= m.at ? '1' : '0');
      const p = K.out(K.seg(t, m.at, m.at + 500));
      const swing = t > m.at + 500 ? Math.sin((t - m.at) / 300) * 6 : 0;
      K.tf(node, `translate(${m.x},${K.lerp(m.y - 120, m.y, p).toFixed(1)}) rotate(${swing.toFixed(1)} 0 -16)`);
    });
    const biting = within(t, 3400, 4600);
    K.tf(pigHead, biting ? `rotate(${(24 + Math.sin(t / 80) * 4).toFixed(1)} 20 0)` : '');
    if (within(t, 2600, 2650)) parts.burst(60, 200, 150, { power: 7 });
    if (within(t, 3000, 6500) && chance(0.06)) parts.add({ x: K.rnd(30, 370), y: K.rnd(150, 250), vx: 0, vy: 0, g: 0, kind: 'star', color: '#ffffff', size: K.rnd(14, 22), rot: 0, vr: 0, life: 260, fade: 200 });
    if (t >= 2700) banner.update(t - 2700);
    parts.update(dt);
  });
};
