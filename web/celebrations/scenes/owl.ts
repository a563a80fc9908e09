// "Barn Owl": the hayloft door swings open, an owl pops out, spins his head right round, winks, flaps
// and hoots.
import { celebKit as K, type SceneFn } from '../kit/celeb-kit';
import { bannerWords, groundShadow } from '../pieces/motion';

export const OWL_MS = 7400;
export const OWL_TEXT = 'WHOO-HOO!';
const LOFT = { x: 200, y: 176 };

const OWL =
  `<g class="owlIn"><g class="wingL"><ellipse cx="-20" cy="2" rx="9" ry="18" fill="#a8743e" stroke="#6e4a24"/></g>` +
  `<g class="wingR"><ellipse cx="20" cy="2" rx="9" ry="18" fill="#a8743e" stroke="#6e4a24"/></g>` +
  `<ellipse cx="0" cy="4" rx="20" ry="22" fill="#c9955a" stroke="#6e4a24" stroke-width="1.5"/><ellipse cx="0" cy="10" rx="12" ry="14" fill="#f4e6cc"/>` +
  `<g class="head"><path d="M-20 -22 l-4 -12 l12 6 z M20 -22 l4 -12 l-12 6 z" fill="#a8743e"/><ellipse cx="0" cy="-20" rx="22" ry="17" fill="#c9955a" stroke="#6e4a24" stroke-width="1.5"/>` +
  `<path d="M0 -32 q-20 -4 -18 12 q2 14 18 14 q16 0 18 -14 q2 -16 -18 -12 z" fill="#f8efdc"/>` +
  `<circle cx="-8" cy="-21" r="6" fill="#fff" stroke="#333"/><circle cx="-8" cy="-21" r="3" fill="#222"/>` +
  `<g class="eyeR"><circle cx="8" cy="-21" r="6" fill="#fff" stroke="#333"/><circle cx="8" cy="-21" r="3" fill="#222"/></g>` +
  `<path class="wink" d="M2 -21 q6 -5 12 0" stroke="#333" stroke-width="2" fill="none" opacity="0"/>` +
  `<path d="M-3 -14 l3 7 l3 -7 z" fill="#e8a13a"/></g></g>`;

export const owlScene: SceneFn = (options = {}) => {
  const text = options.text ?? OWL_TEXT;
  const st = K.stage(
    `${groundShadow(268)}<path d="M110 268 V150 L200 88 L290 150 V268 z" fill="#b8322a" stroke="#7a1e18" stroke-width="3"/>` +
      `<path d="M102 154 L200 82 L298 154" stroke="#f4efe6" stroke-width="6" fill="none" stroke-linecap="round"/>` +
      `<rect x="172" y="150" width="56" height="50" fill="#3a1c12"/><rect x="168" y="206" width="64" height="62" fill="#d8473c" stroke="#f4efe6" stroke-width="3"/>` +
      `<g class="owl">${OWL}</g><rect x="168" y="200" width="64" height="6" fill="#b8322a"/>` +
      `<g class="door"><rect x="172" y="150" width="56" height="50" fill="#d8473c" stroke="#f4efe6" stroke-width="3"/><path d="M172 150 l56 50 M228 150 l-56 50" stroke="#f4efe6" stroke-width="2"/></g>` +
      `<g class="parts"></g>`,
  );
  const owl = st.q('.owl');
  const head = st.q('.owl .head');
  const eyeR = st.q('.eyeR');
  const wink = st.q('.wink');
  const [wingL, wingR] = [st.q('.wingL'), st.q('.wingR')];
  const door = st.q('.door');
  const parts = K.particles(st.q('.parts')!);
  const banner = bannerWords(st, text, { size: 54, y: 52 });
  K.play(st.wrap, OWL_MS, (t, dt) => {
    const open = K.ease(K.seg(t, 400, 1000));
    K.tf(door, `translate(172,0) scale(${(1 - 1.1 * open).toFixed(3)},1) translate(-172,0)`);
    const pop = K.back(K.seg(t, 1000, 1700));
    owl?.setAttribute('opacity', t >= 1000 ? '1' : '0');
    K.tf(owl, `translate(${LOFT.x},${(LOFT.y + 40 - 40 * pop).toFixed(1)})`);
    K.tf(head, `rotate(${(360 * K.ease(K.seg(t, 2000, 3000))).toFixed(1)} 0 -20)`);
    const winking = t >= 3400 && t < 4000;
    eyeR?.setAttribute('opacity', winking ? '0' : '1');
    wink?.setAttribute('opacity', winking ? '1' : '0');
    const flap = t >= 3400 && t < 4400 ? Math.abs(Math.sin(t / 70)) * 60 : 0;
    K.tf(wingL, `rotate(${flap.toFixed(1)} -16 -12)`);
    K.tf(wingR, `rotate(${(-flap).toFixed(1)} 16 -12)`);
    if (t >= 3600 && t < 3640) parts.add({ x: LOFT.x + K.rnd(30, 70), y: LOFT.y - 40, vx: K.rnd(0.3, 1), vy: -1, g: 0, kind: 'hoot!', color: '#7a3b12', size: 15, rot: K.rnd(-10, 10), vr: 0, life: 1300 });
    if (t >= 3700 && t < 3760) parts.burst(5, LOFT.x, LOFT.y - 20, { kind: 'star', colors: ['#ffd23f', '#fff1a8'], power: 5 });
    if (t >= 3800) banner.update(t - 3800);
    parts.update(dt);
  });
};
