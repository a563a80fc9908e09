// "Barn Door Ta-Da": the barn pops up, its doors swing open, a goat in a party hat grows in the
// doorway, charges and head-butts the barrel, which bursts into confetti and balloons.
import { celebKit as K, type SceneFn } from '../kit/celeb-kit';
import { el } from '../kit/svg';
import { goatFigure } from '../pieces/farm-figures';
import { hopping, moments } from '../pieces/beats';
import { fillSign, grassGround, signText } from '../pieces/farm-ground';

export const BARN_MS = 7200;
export const BARN_TEXT = 'YOU DID IT!';
const DOOR_X = 140;
const BARREL_X = 300;
const GROUND = 262;

function barnMarkup(): string {
  return (
    grassGround(GROUND) +
    `<g class="barn"><path d="M60 ${GROUND} V150 L140 96 L220 150 V${GROUND} z" fill="#b8322a" stroke="#7a1e18" stroke-width="3"/>` +
    `<path d="M52 154 L140 90 L228 154" stroke="#f4efe6" stroke-width="6" fill="none" stroke-linecap="round"/>` +
    `<rect x="126" y="120" width="28" height="22" fill="#fff6d8" stroke="#f4efe6" stroke-width="3"/>` +
    `<rect x="104" y="176" width="72" height="${GROUND - 176}" fill="#3a1c12"/></g>` +
    `<g class="goat" opacity="0">${goatFigure('gt')}<path class="hat" d="M25 -21 l9 -24 l9 21 z" fill="#ff4d6d" stroke="#fff" stroke-width="1.5"/><circle cx="34" cy="-45" r="3" fill="#ffd23f"/></g>` +
    `<g class="doors"><g class="dl"><rect x="104" y="176" width="36" height="${GROUND - 176}" fill="#d8473c" stroke="#f4efe6" stroke-width="3"/><path d="M104 176 l36 ${GROUND - 176} M140 176 l-36 ${GROUND - 176}" stroke="#f4efe6" stroke-width="2"/></g>` +
    `<g class="dr"><rect x="140" y="176" width="36" height="${GROUND - 176}" fill="#d8473c" stroke="#f4efe6" stroke-width="3"/><path d="M140 176 l36 ${GROUND - 176} M176 176 l-36 ${GROUND - 176}" stroke="#f4efe6" stroke-width="2"/></g></g>` +
    `<g class="barrel"><rect x="-20" y="-52" width="40" height="52" rx="8" fill="#a0642c" stroke="#5a3414" stroke-width="2"/>` +
    `<path d="M-20 -40 h40 M-20 -12 h40" stroke="#555" stroke-width="4"/></g>` +
    `<g class="balloons"></g><g class="parts"></g>` +
    `<g class="sign" opacity="0"><path d="M-60 -70 L0 -140 L60 -70" stroke="#7a4a1e" stroke-width="2" fill="none"/>` +
    `<rect x="-84" y="-72" width="168" height="40" rx="6" fill="#ffd23f" stroke="#7a4a1e" stroke-width="3"/>${signText(0, -52, 24, '#7a3b12')}</g>`
  );
}

interface Balloon {
  g: SVGElement;
  x: number;
  y: number;
  vy: number;
  phase: number;
}

export const barnScene: SceneFn = (options = {}) => {
  const text = options.text ?? BARN_TEXT;
  const st = K.stage(barnMarkup());
  fillSign(st.svg, text, 156);
  const barn = st.q('.barn');
  const doors = st.q('.doors');
  const [dl, dr] = [st.q('.dl'), st.q('.dr')];
  const goat = st.q('.goat');
  const barrel = st.q('.barrel');
  const sign = st.q('.sign');
  const balloonLayer = st.q('.balloons')!;
  const parts = K.particles(st.q('.parts')!);
  const at = moments();
  const balloons: Balloon[] = [];
  K.play(st.wrap, BARN_MS, (t, dt) => {
    const up = K.back(K.seg(t, 0, 450));
    K.tf(barn, `translate(140,${GROUND}) scale(${up.toFixed(3)}) translate(-140,${-GROUND})`);
    K.tf(doors, `translate(140,${GROUND}) scale(${up.toFixed(3)}) translate(-140,${-GROUND})`);
    const open = K.ease(K.seg(t, 500, 1300));
    K.tf(dl, `translate(104,0) scale(${(1 - 0.85 * open).toFixed(3)},1) translate(-104,0)`);
    K.tf(dr, `translate(176,0) scale(${(1 - 0.85 * open).toFixed(3)},1) translate(-176,0)`);
    if (t < 2380) {
      const b = K.back(K.seg(t, 150, 600));
      K.tf(barrel, `translate(${BARREL_X},${GROUND}) scale(${b.toFixed(3)})`);
    }
    const charge = K.inn(K.seg(t, 1900, 2500)) - K.ease(K.seg(t, 2500, 3000)) * 0.7;
    const gx = K.lerp(DOOR_X, BARREL_X - 60, charge);
    const grow = K.lerp(0.6, 1.1, K.out(K.seg(t, 1300, 1800)));
    const hop = hopping(t, 3200, 6200, 500, 22);
    goat?.setAttribute('opacity', K.seg(t, 800, 1100).toFixed(2));
    const butt = t > 2250 && t < 2550 ? 14 : 0;
    K.tf(goat, `translate(${gx.toFixed(1)},${(GROUND - 26 * grow - hop).toFixed(1)}) scale(${grow.toFixed(3)}) rotate(${butt})`);
    if (at(t, 2380)) {
      barrel?.setAttribute('opacity', '0');
      parts.burst(70, BARREL_X, GROUND - 40, { power: 8, spread: 2.2 });
      for (let i = 0; i < 9; i++) {
        const g = el('g', {}, balloonLayer);
        const colour = K.pick(['#ff4d6d', '#ffb703', '#06d6a0', '#4cc9f0', '#b5179e']);
        el('path', { d: 'M0 0 q-6 10 2 22', stroke: '#777', fill: 'none' }, g);
        el('ellipse', { cx: 0, cy: -12, rx: 11, ry: 14, fill: colour }, g);
        el('ellipse', { cx: -4, cy: -17, rx: 3, ry: 5, fill: '#fff', opacity: 0.5 }, g);
        balloons.push({ g, x: BARREL_X + K.rnd(-50, 60), y: GROUND - 30, vy: K.rnd(0.8, 1.5), phase: K.rnd(0, 6) });
      }
    }
    for (const b of balloons) {
      b.y -= b.vy * (dt / 16);
      K.tf(b.g, `translate(${(b.x + Math.sin(t / 400 + b.phase) * 10).toFixed(1)},${Math.max(b.y, 110 + b.phase * 8).toFixed(1)})`);
    }
    if (t >= 3000) {
      sign?.setAttribute('opacity', '1');
      const drop = K.out(K.seg(t, 3000, 3500));
      const swing = 26 * Math.exp(-(t - 3000) / 650) * Math.cos((t - 3000) / 180);
      K.tf(sign, `translate(285,${(K.lerp(-40, 150, drop)).toFixed(1)}) rotate(${swing.toFixed(1)} 0 -140)`);
    }
    parts.update(dt);
  });
};
