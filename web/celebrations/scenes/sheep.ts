// "Sheep Pile Cheer": four sheep jump on from alternate sides into a wobbling pile, a sign pops up on
// top and flips over to the banner, and they baa with notes rising.
import { celebKit as K, type SceneFn } from '../kit/celeb-kit';
import { sheepFigure } from '../pieces/farm-figures';
import { chance, moments } from '../pieces/beats';
import { fillSign, grassGround, signText } from '../pieces/farm-ground';

export const SHEEP_MS = 7200;
export const SHEEP_TEXT = 'NICE WORK!';
const JUMPS = [250, 950, 1650, 2350];
const BOTTOM = 250;
const STEP = 36;
const NOTES = ['♪', '♫', '♬'];

/** The pile's wobble after a landing at place i: raised by 4 + i, never above 9. */
export function wobbleAfterLanding(wobble: number, place: number): number {
  return Math.min(9, wobble + 4 + place);
}

function sheepMarkup(): string {
  const sheep = JUMPS.map((_, i) => `<g class="s${i}" opacity="0">${sheepFigure(`sp${i}`)}<ellipse class="mouth" cx="37" cy="-3" rx="3" ry="0" fill="#5a1a2a"/></g>`).join('');
  return (
    grassGround(262) +
    `<g class="pile">${sheep}` +
    `<g class="sign" opacity="0"><line x1="0" y1="0" x2="0" y2="-26" stroke="#7a4a1e" stroke-width="4"/>` +
    `<g class="board"><rect x="-78" y="-62" width="156" height="38" rx="6" fill="#fff6d8" stroke="#7a4a1e" stroke-width="3"/>` +
    `<g class="front"><text x="0" y="-36" text-anchor="middle" fill="#7a4a1e" style="font:900 22px sans-serif">?</text></g>` +
    `<g class="back" opacity="0">${signText(0, -43, 22, '#d4452b')}</g></g></g>` +
    `</g><g class="parts"></g>`
  );
}

export const sheepScene: SceneFn = (options = {}) => {
  const text = options.text ?? SHEEP_TEXT;
  const st = K.stage(sheepMarkup());
  fillSign(st.svg, text, 146);
  const pile = st.q('.pile');
  const sheep = JUMPS.map((_, i) => st.q(`.s${i}`));
  const mouths = [...st.svg.querySelectorAll('.mouth')];
  const sign = st.q('.sign');
  const board = st.q('.board');
  const front = st.q('.front');
  const back = st.q('.back');
  const parts = K.particles(st.q('.parts')!);
  const at = moments();
  let wobble = 0;
  let nextNote = 4300;
  K.play(st.wrap, SHEEP_MS, (t, dt) => {
    wobble *= 0.992 ** ((1.4 * dt) / 16);
    const sway = wobble * Math.sin(t / 140);
    K.tf(pile, `rotate(${(sway * 0.6).toFixed(2)} 200 ${BOTTOM + 20})`);
    JUMPS.forEach((start, i) => {
      const node = sheep[i];
      if (t < start) return;
      const fromLeft = i % 2 === 0;
      const p = K.seg(t, start, start + 650);
      const restY = BOTTOM - STEP * i;
      const x = K.lerp(fromLeft ? -40 : 440, 200 + sway * i * 0.8, K.out(p));
      const y = K.lerp(BOTTOM + 10, restY, p) - Math.sin(p * Math.PI) * 80;
      const squash = p >= 1 ? 1 - 0.18 * Math.max(0, 1 - (t - start - 650) / 200) : 1;
      node?.setAttribute('opacity', '1');
      K.tf(node, `translate(${x.toFixed(1)},${y.toFixed(1)}) scale(${fromLeft ? 1 : -1},1) translate(0,16) scale(${(2 - squash).toFixed(2)},${squash.toFixed(2)}) translate(0,-16)`);
      if (at(t, start + 650)) {
        wobble = wobbleAfterLanding(wobble, i);
        parts.burst(6, 200, restY + 10, { kind: 'dot', color: '#f6f3ea', power: 3, size: 6 });
      }
      const baa = t >= 4300 && t < 6400 ? Math.abs(Math.sin((t + 170 * i) / 160)) * 4 : 0;
      mouths[i]?.setAttribute('ry', baa.toFixed(1));
    });
    const top = BOTTOM - STEP * 3 - 26;
    const pop = K.back(K.seg(t, 3100, 3500));
    sign?.setAttribute('opacity', t >= 3100 ? '1' : '0');
    K.tf(sign, `translate(${(200 + sway * 3).toFixed(1)},${top}) scale(${pop.toFixed(3)})`);
    const flip = Math.cos(K.ease(K.seg(t, 3700, 4100)) * Math.PI);
    K.tf(board, `scale(${Math.max(0.02, Math.abs(flip)).toFixed(3)},1)`);
    front?.setAttribute('opacity', flip > 0 ? '1' : '0');
    back?.setAttribute('opacity', flip > 0 ? '0' : '1');
    if (t >= nextNote && t < 6200) {
      nextNote += 140;
      parts.add({ x: K.rnd(150, 260), y: K.rnd(120, 240), vx: K.rnd(-0.6, 0.6), vy: -1.4, g: 0, kind: K.pick(NOTES), color: K.pick(['#3b82c4', '#b5179e', '#d4452b']), size: 16, vr: 0, rot: 0, life: 1400 });
    }
    parts.update(dt);
  });
};
