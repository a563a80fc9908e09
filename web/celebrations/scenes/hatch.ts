// "Chick Hatch Parade": a row of eggs, one per letter, rocks and hatches one by one; each chick rises
// holding up its letter on a sign, and they all hop.
import { celebKit as K, type SceneFn } from '../kit/celeb-kit';
import { FONT } from '../kit/style';
import { chickFigure } from '../pieces/farm-figures';
import { hopping, moments } from '../pieces/beats';
import { groundShadow } from '../pieces/motion';
import { bannerChars } from '../kit/words';

export const HATCH_MS = 7600;
export const HATCH_TEXT = 'HOORAY!';
const GROUND = 262;

/** The letters on the chicks' signs (at most eight) and each egg's x, evenly spaced and centred on 200. */
export function hatchLayout(text: string): { letters: string[]; gap: number; xs: number[] } {
  const letters = Array.from(text).slice(0, 8);
  const gap = Math.min(52, 340 / Math.max(1, letters.length));
  const xs = letters.map((_, i) => 200 + (i - (letters.length - 1) / 2) * gap);
  return { letters, gap, xs };
}

function hatchMarkup(letters: readonly string[], xs: readonly number[], gap: number): string {
  const w = Math.min(40, gap - 4);
  const eggs = xs
    .map(
      (x, i) =>
        `<g class="slot" transform="translate(${x.toFixed(1)},${GROUND})">` +
        `<g class="chick" opacity="0"><line x1="10" y1="-30" x2="10" y2="-62" stroke="#7a4a1e" stroke-width="2.5"/>` +
        `<rect x="${10 - w / 2}" y="-${62 + w}" width="${w}" height="${w}" rx="4" fill="#fff6d8" stroke="#7a4a1e" stroke-width="2"/>` +
        `<g class="w"><text x="10" y="-${62 + w / 2}" text-anchor="middle" dominant-baseline="central" fill="#d4452b" style="font-family:${FONT};font-weight:900;font-size:${(w * 0.7).toFixed(0)}px"></text></g>` +
        `<g transform="translate(0,-28)">${chickFigure(`ck${i}`)}</g></g>` +
        `<g class="egg"><path d="M-14 -18 a14 18 0 0 0 28 0 l-5 -4 l-5 4 l-4 -4 l-5 4 l-4 -4 z" fill="#fbf3e4" stroke="#c9b89a" stroke-width="1.5"/>` +
        `<g class="top"><path d="M-14 -18 a14 18 0 0 1 28 0 l-5 -4 l-5 4 l-4 -4 l-5 4 l-4 -4 z" fill="#fbf3e4" stroke="#c9b89a" stroke-width="1.5"/></g></g>` +
        `</g>`,
    )
    .join('');
  return groundShadow(GROUND + 2) + eggs + '<g class="parts"></g>';
}

export const hatchScene: SceneFn = (options = {}) => {
  const { letters, gap, xs } = hatchLayout(options.text ?? HATCH_TEXT);
  const st = K.stage(hatchMarkup(letters, xs, gap));
  const slots = [...st.svg.querySelectorAll('.slot')];
  slots.forEach((slot, i) => {
    const label = slot.querySelector('.w text');
    if (label) label.textContent = bannerChars(letters[i]!)[0] === '\u00a0' ? ' ' : letters[i]!;
  });
  const parts = K.particles(st.q('.parts')!);
  const at = moments();
  K.play(st.wrap, HATCH_MS, (t, dt) => {
    slots.forEach((slot, i) => {
      const hatchAt = 900 + 380 * i;
      const egg = slot.querySelector('.egg');
      const top = slot.querySelector('.top');
      const chick = slot.querySelector('.chick');
      const rock = t >= hatchAt - 600 && t < hatchAt ? Math.sin((t - hatchAt) / 45) * 12 : 0;
      K.tf(egg, `rotate(${rock.toFixed(1)} 0 0)`);
      if (at(t, hatchAt)) parts.burst(10, xs[i]!, GROUND - 20, { kind: 'dot', color: '#fbf3e4', power: 3, size: 4 });
      if (t >= hatchAt) {
        const f = K.seg(t, hatchAt, hatchAt + 700);
        const side = i % 2 === 0 ? -1 : 1;
        K.tf(top, `translate(${(side * 40 * f).toFixed(1)},${(-60 * Math.sin(f * Math.PI * 0.7)).toFixed(1)}) rotate(${(side * 200 * f).toFixed(0)})`);
        top?.setAttribute('opacity', (1 - f).toFixed(2));
        const rise = K.elastic(K.seg(t, hatchAt + 80, hatchAt + 700));
        chick?.setAttribute('opacity', t >= hatchAt + 80 ? '1' : '0');
        const hop = hopping(t, 4000 + 90 * i, 6800, 480, 12);
        K.tf(chick, `translate(0,${(24 * (1 - rise) - hop).toFixed(1)}) scale(${Math.max(0, rise).toFixed(3)})`);
      }
    });
    if (at(t, 4000)) parts.burst(80, 200, 120, { power: 7 });
    parts.update(dt);
  });
};
