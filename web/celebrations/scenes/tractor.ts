// "Tractor Victory Lap": the tractor drives in, pulls a wheelie and bounces; the trailer tips its
// rainbow bales off; a flag unfurls above the cab while heart-shaped smoke puffs from the exhaust.
import { celebKit as K, type SceneFn } from '../kit/celeb-kit';
import { el } from '../kit/svg';
import { HEART } from '../kit/shapes';
import { moments } from '../pieces/beats';
import { fillSign, grassGround, signText } from '../pieces/farm-ground';

export const TRACTOR_MS = 7200;
export const TRACTOR_TEXT = 'GREAT JOB!';
const GROUND = 270;
const BALE_COLOURS = ['#e24a3a', '#f08a24', '#ffd23f', '#6ab85a', '#4cc9f0', '#b5179e'];

function wheel(cls: string, cx: number, cy: number, r: number): string {
  const spokes = [0, 60, 120].map((a) => `<line x1="${-r + 4}" y1="0" x2="${r - 4}" y2="0" stroke="#777" stroke-width="2" transform="rotate(${a})"/>`).join('');
  return `<g transform="translate(${cx},${cy})"><g class="${cls}"><circle r="${r}" fill="#2b2b2b"/><circle r="${r - 5}" fill="#555"/>${spokes}<circle r="${r * 0.3}" fill="#ffd23f"/></g></g>`;
}

function tractorMarkup(): string {
  const bales = BALE_COLOURS.map((c, i) => `<rect x="${-82 + (i % 3) * 26}" y="${-38 - Math.floor(i / 3) * 16}" width="24" height="15" rx="2" fill="${c}" stroke="#6e4a2a"/>`).join('');
  return (
    grassGround(262) +
    `<g class="rig">` +
    `<g class="trailer"><g class="bales">${bales}</g><rect x="-88" y="-22" width="88" height="18" rx="3" fill="#b5651d" stroke="#6e3a10" stroke-width="1.5"/>` +
    `<line x1="0" y1="-8" x2="22" y2="-8" stroke="#444" stroke-width="3"/></g>` +
    wheel('tw', -44, 0, 12) +
    `<g class="tractor" transform="translate(22,0)"><g class="body">` +
    `<g class="flag" opacity="0"><line x1="20" y1="-74" x2="20" y2="-190" stroke="#7a4a1e" stroke-width="3"/>` +
    `<g class="cloth"><path d="M22 -188 h136 q-8 18 0 36 h-136 z" fill="#3b82c4" stroke="#1d4f85" stroke-width="2"/>${signText(88, -170, 21)}</g></g>` +
    `<rect x="8" y="-72" width="34" height="40" rx="4" fill="#bfe3f2" stroke="#a21f14" stroke-width="5"/>` +
    `<path d="M0 -34 h80 q8 0 8 8 v16 h-92 z" fill="#e0362a" stroke="#a21f14" stroke-width="2"/>` +
    `<rect x="54" y="-52" width="5" height="20" fill="#444"/>` +
    `</g>${wheel('rear', 18, -4, 24)}${wheel('front', 74, 2, 12)}</g>` +
    `</g><g class="smoke"></g><g class="parts"></g>`
  );
}

interface Puff {
  el: SVGElement;
  x: number;
  y: number;
  age: number;
  heart: boolean;
}

export const tractorScene: SceneFn = (options = {}) => {
  const text = options.text ?? TRACTOR_TEXT;
  const st = K.stage(tractorMarkup());
  fillSign(st.svg, text, 124);
  const rig = st.q('.rig');
  const body = st.q('.tractor');
  const trailer = st.q('.trailer');
  const bales = st.q('.bales');
  const flag = st.q('.flag');
  const cloth = st.q('.cloth');
  const [rear, front, small] = ['.rear', '.front', '.tw'].map((s) => st.q(s));
  const smoke = st.q('.smoke')!;
  const parts = K.particles(st.q('.parts')!);
  const at = moments();
  const puffs: Puff[] = [];
  let nextPuff = 300;
  let nextHeart = 3000;
  K.play(st.wrap, TRACTOR_MS, (t, dt) => {
    const x = K.lerp(-80, 210, K.out(K.seg(t, 0, 1500)));
    const wheelie = t < 2200 ? 24 * Math.sin(K.seg(t, 1500, 2200) * Math.PI) : 0;
    const bounce = t >= 2200 && t < 2400 ? -6 * Math.sin(K.seg(t, 2200, 2400) * Math.PI) : 0;
    K.tf(rig, `translate(${x.toFixed(1)},${(GROUND - 26 + bounce).toFixed(1)})`);
    K.tf(body, `translate(22,0) rotate(${(-wheelie).toFixed(1)} 18 20)`);
    const turn = (x + 80) * 2.4;
    K.tf(rear, `rotate(${turn.toFixed(0)})`);
    K.tf(front, `rotate(${(turn * 1.8).toFixed(0)})`);
    K.tf(small, `rotate(${(turn * 1.8).toFixed(0)})`);
    const tip = 34 * (K.ease(K.seg(t, 2400, 2900)) - K.ease(K.seg(t, 4300, 4800)));
    K.tf(trailer, `rotate(${(-tip).toFixed(1)} -88 -4)`);
    if (at(t, 2750)) {
      bales?.setAttribute('opacity', '0');
      for (let i = 0; i < 9; i++) {
        parts.add({ x: x - 70 + K.rnd(-10, 20), y: GROUND - 70, vx: K.rnd(-4, -0.5), vy: K.rnd(-5, -1), kind: 'bale', color: BALE_COLOURS[i % 6], size: 20, ground: GROUND - 6, life: 4200, vr: K.rnd(-8, 8) });
      }
      parts.burst(60, x - 50, GROUND - 60, { power: 7 });
      parts.burst(18, x - 50, GROUND - 50, { kind: 'straw', color: '#e8c95a', power: 5 });
    }
    // Exhaust: grey puffs while driving, hearts while the flag flies.
    const pipe = { x: x + 22 + 56, y: GROUND - 26 - 52 };
    if (t >= nextPuff && t < 2400) {
      nextPuff += 180;
      puffs.push({ el: el('circle', { r: 5, fill: '#9a9a9a' }, smoke), x: pipe.x, y: pipe.y, age: 0, heart: false });
    }
    if (t >= nextHeart && t < 5800) {
      nextHeart += 260;
      puffs.push({ el: el('path', { d: HEART(12), fill: K.pick(['#ff4d6d', '#ff8fab', '#e24a3a']) }, smoke), x: pipe.x, y: pipe.y, age: 0, heart: true });
    }
    for (let i = puffs.length - 1; i >= 0; i--) {
      const p = puffs[i]!;
      p.age += dt;
      p.y -= 0.9 * (dt / 16);
      p.x += (p.heart ? 0.3 : -0.8) * (dt / 16);
      const grow = 0.6 + p.age / 700;
      K.tf(p.el, `translate(${p.x.toFixed(1)},${p.y.toFixed(1)}) scale(${grow.toFixed(2)})`);
      p.el.setAttribute('opacity', K.clamp(1 - p.age / 1600).toFixed(2));
      if (p.age > 1600) {
        p.el.remove();
        puffs.splice(i, 1);
      }
    }
    const rise = K.out(K.seg(t, 3000, 3400));
    flag?.setAttribute('opacity', t >= 3000 ? '1' : '0');
    K.tf(flag, `translate(0,${(110 * (1 - rise)).toFixed(1)})`);
    const unfurl = Math.max(0.02, K.elastic(K.seg(t, 3300, 4100)));
    K.tf(cloth, `translate(22,0) scale(${unfurl.toFixed(3)},1) skewY(${(Math.sin(t / 160) * 3).toFixed(1)}) translate(-22,0)`);
    parts.update(dt);
  });
};
