// "Egg-cellent Aim": a weasel bandit with a sack tiptoes up to the hen house; a hen in flying goggles
// swoops in and pelts him with eggs - SPLAT - until he drops the sack and flees with her in chase.
import { celebKit as K, type SceneFn } from '../kit/celeb-kit';
import { henFigure } from '../pieces/farm-figures';
import { moments } from '../pieces/beats';
import { bannerWords, groundShadow } from '../pieces/motion';

export const EGGAIM_MS = 7800;
export const EGGAIM_TEXT = 'EGG-CELLENT AIM!';
const GROUND = 262;
const THROWS = [1900, 2300, 2700];
const FLIGHT = 420;
const HOVER = { x: 300, y: 120 };

/** The weasel's x at t: tiptoeing in to 220 by 2700, then fleeing left from 3000 to 4200. */
export function weaselX(t: number): number {
  if (t < 3000) return K.lerp(-60, 220, K.seg(t, 0, 2700));
  return K.lerp(220, -80, K.inn(K.seg(t, 3000, 4200)));
}

/** The first egg hits at 1900 + 420 ms: his face shows yolk from then on. */
export const FIRST_HIT = THROWS[0]! + FLIGHT;

const WEASEL =
  `<g class="wsIn"><path d="M-30 -4 q-20 -10 -26 4" stroke="#8a5a30" stroke-width="6" fill="none" stroke-linecap="round"/>` +
  `<ellipse cx="0" cy="0" rx="28" ry="10" fill="#a86a3c"/><path d="M-16 8 v12 M-6 8 v12 M10 8 v12 M18 8 v12" stroke="#8a5a30" stroke-width="4" stroke-linecap="round"/>` +
  `<ellipse cx="32" cy="-8" rx="12" ry="9" fill="#a86a3c"/><rect x="24" y="-13" width="20" height="6" rx="2" fill="#222"/>` +
  `<circle cx="30" cy="-10" r="1.6" fill="#fff"/><circle cx="38" cy="-10" r="1.6" fill="#fff"/><circle cx="44" cy="-6" r="2" fill="#222"/>` +
  `<g class="yolk" opacity="0"><ellipse cx="34" cy="-4" rx="8" ry="5" fill="#ffd23f"/><ellipse cx="36" cy="-5" rx="3" ry="2" fill="#f39c12"/></g>` +
  `<g class="sack"><path d="M-6 -10 q-18 -4 -16 -30 q10 -10 20 0 q2 24 -4 30 z" fill="#c9a878" stroke="#7a5a3a" stroke-width="1.5"/><text x="-11" y="-20" text-anchor="middle" style="font:900 9px sans-serif" fill="#7a5a3a">$</text></g></g>`;

export const eggAimScene: SceneFn = (options = {}) => {
  const text = options.text ?? EGGAIM_TEXT;
  const st = K.stage(
    `${groundShadow(GROUND + 4)}<g><path d="M300 ${GROUND} V206 L334 180 L368 206 V${GROUND} z" fill="#c8843a" stroke="#7a4a1e" stroke-width="2"/>` +
      `<path d="M296 208 L334 176 L372 208" stroke="#8a3a20" stroke-width="5" fill="none"/><rect x="324" y="228" width="20" height="34" fill="#5a3414"/></g>` +
      `<g class="weasel">${WEASEL}</g><g class="eggs"></g>` +
      `<g class="hen">${henFigure('eh', '#ffffff', '#8a8a8a')}<g><rect x="10" y="-17" width="14" height="7" rx="3" fill="#3b82c4" stroke="#1d4f85"/><path d="M6 -14 h-8" stroke="#1d4f85" stroke-width="2"/></g></g>` +
      `<g class="parts"></g>`,
  );
  const weasel = st.q('.weasel');
  const yolk = st.q('.yolk');
  const sack = st.q('.sack');
  const hen = st.q('.hen');
  const wing = st.q('.eh .hw');
  const eggs = st.q('.eggs')!;
  const parts = K.particles(st.q('.parts')!);
  const banner = bannerWords(st, text, { size: 35, y: 58 });
  const at = moments();
  const flying = THROWS.map(() => {
    const egg = document.createElementNS(K.NS, 'ellipse');
    for (const [k, v] of Object.entries({ rx: 5, ry: 7, fill: '#fbf3e4', stroke: '#c9b89a', opacity: 0 })) egg.setAttribute(k, String(v));
    eggs.appendChild(egg);
    return egg;
  });
  K.play(st.wrap, EGGAIM_MS, (t, dt) => {
    const wx = weaselX(t);
    const fleeing = t >= 3000;
    const tiptoe = fleeing ? Math.abs(Math.sin(t / 50)) * 4 : Math.abs(Math.sin(t / 160)) * 6;
    K.tf(weasel, `translate(${wx.toFixed(1)},${(GROUND - 20 - tiptoe).toFixed(1)}) scale(${fleeing ? -1 : 1},1)`);
    yolk?.setAttribute('opacity', t >= FIRST_HIT ? '1' : '0');
    if (at(t, 2800)) {
      sack?.setAttribute('opacity', '0');
      parts.add({ x: wx - 10, y: GROUND - 40, vx: 1.5, vy: -4, kind: 'bale', color: '#c9a878', size: 22, ground: GROUND - 8, life: 4500, vr: 8 });
    }
    // The hen: swoops in, hovers and throws, chases him, flies home.
    let hx = HOVER.x;
    let hy = HOVER.y + Math.sin(t / 200) * 6;
    let face = -1;
    if (t < 1600) {
      const p = K.out(K.seg(t, 600, 1600));
      hx = K.lerp(440, HOVER.x, p);
      hy = K.lerp(40, HOVER.y, p);
    } else if (t >= 3000 && t < 4200) {
      hx = wx + 70;
      hy = GROUND - 90 + Math.sin(t / 120) * 8;
    } else if (t >= 4200) {
      const p = K.ease(K.seg(t, 4200, 5000));
      hx = K.lerp(weaselX(4200) + 70, 334, p);
      hy = K.lerp(GROUND - 90, 152, p);
      face = 1;
    }
    K.tf(hen, `translate(${hx.toFixed(1)},${hy.toFixed(1)}) scale(${face},1)`);
    K.tf(wing, t < 5000 ? `rotate(${(Math.sin(t / 40) * 45).toFixed(1)} -2 2)` : '');
    THROWS.forEach((start, i) => {
      const egg = flying[i]!;
      if (t < start || t >= start + FLIGHT) {
        egg.setAttribute('opacity', '0');
      } else {
        const p = K.seg(t, start, start + FLIGHT);
        const target = { x: weaselX(start + FLIGHT) + 34, y: GROUND - 28 };
        const x = K.lerp(HOVER.x - 16, target.x, p);
        const y = K.lerp(HOVER.y, target.y, p) - Math.sin(p * Math.PI) * 50;
        egg.setAttribute('opacity', '1');
        K.tf(egg, `translate(${x.toFixed(1)},${y.toFixed(1)}) rotate(${(p * 540).toFixed(0)})`);
      }
      if (at(t, start + FLIGHT)) {
        const hx2 = weaselX(start + FLIGHT) + 34;
        parts.burst(14, hx2, GROUND - 28, { kind: 'dot', colors: ['#ffd23f', '#f39c12', '#fbf3e4'], power: 4, size: 5 });
        parts.add({ x: hx2, y: GROUND - 60, vy: -0.6, g: 0, kind: 'SPLAT!', color: '#e24a3a', size: 14, rot: K.rnd(-12, 12), vr: 0, life: 700 });
      }
    });
    if (t >= 5000 && t < 5060) parts.burst(60, 200, 120, { power: 7 });
    if (t >= 5000) banner.update(t - 5000);
    parts.update(dt);
  });
};
