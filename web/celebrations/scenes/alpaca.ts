// "Alpaca Hair Day": an alpaca walks in, a gust of wind - POOF - her hair grows huge and fluffy, and
// sunglasses drop onto her nose.
import { celebKit as K, type SceneFn } from '../kit/celeb-kit';
import { el } from '../kit/svg';
import { chance, moments } from '../pieces/beats';
import { bannerWords, groundShadow, swingLegs } from '../pieces/motion';

export const ALPACA_MS = 7400;
export const ALPACA_TEXT = 'LOOKING GOOD!';
const GROUND = 262;
const STAND_X = 190;

const HAIR = [[-10, -6], [0, -12], [10, -6], [-6, 4], [6, 4], [0, -2]].map(([x, y]) => `<circle cx="${x}" cy="${y}" r="9" fill="#fbeedd" stroke="#e2cdb0"/>`).join('');

const ALPACA =
  `<g class="alIn">` +
  [-20, -8, 12, 24].map((x, i) => `<g class="al${i}"><rect x="${x - 4}" y="8" width="8" height="34" rx="3" fill="#e9d6b8"/></g>`).join('') +
  `<ellipse cx="0" cy="0" rx="34" ry="20" fill="#f2e2c8" stroke="#d2b890" stroke-width="1.5"/><circle cx="-34" cy="-6" r="6" fill="#f2e2c8" stroke="#d2b890"/>` +
  `<path d="M18 -10 q2 -40 10 -56 h16 q-2 20 -6 60 z" fill="#f2e2c8" stroke="#d2b890" stroke-width="1.5"/>` +
  `<g class="head"><ellipse cx="38" cy="-72" rx="14" ry="11" fill="#f2e2c8" stroke="#d2b890" stroke-width="1.5"/><ellipse cx="50" cy="-68" rx="7" ry="6" fill="#e9d6b8"/>` +
  `<path d="M28 -80 l-2 -12 l6 8 M40 -82 l2 -12 l4 10" stroke="#d2b890" stroke-width="3" fill="#f2e2c8"/>` +
  `<circle cx="42" cy="-74" r="2.2" fill="#222"/><path d="M50 -64 q3 2 6 0" stroke="#7a5a3a" stroke-width="1.2" fill="none"/>` +
  `<g class="hair" transform="translate(34,-86)">${HAIR}</g>` +
  `<g class="shades" opacity="0"><rect x="32" y="-79" width="12" height="8" rx="3" fill="#111"/><rect x="46" y="-79" width="10" height="8" rx="3" fill="#111"/>` +
  `<path d="M44 -76 h2 M32 -76 l-6 -2" stroke="#111" stroke-width="2"/><path d="M35 -77 l4 0" stroke="#7fd1ff" stroke-width="1.5"/></g></g></g>`;

export const alpacaScene: SceneFn = (options = {}) => {
  const text = options.text ?? ALPACA_TEXT;
  const st = K.stage(`${groundShadow(GROUND + 4)}<g class="wind"></g><g class="alpaca">${ALPACA}</g><g class="parts"></g>`);
  const alpaca = st.q('.alpaca');
  const inner = st.q('.alIn');
  const hair = st.q('.hair');
  const shades = st.q('.shades');
  const wind = st.q('.wind')!;
  const parts = K.particles(st.q('.parts')!);
  const banner = bannerWords(st, text, { size: 42, y: 50 });
  const at = moments();
  const streaks: { el: SVGElement; x: number; y: number }[] = [];
  K.play(st.wrap, ALPACA_MS, (t, dt) => {
    const x = K.lerp(-60, STAND_X, K.out(K.seg(t, 0, 900)));
    K.tf(alpaca, `translate(${x.toFixed(1)},${GROUND - 42})`);
    if (t < 900) swingLegs(st, ['.al0', '.al1', '.al2', '.al3'], t, 80, 22);
    if (t >= 1100 && t < 1900 && chance(0.5)) {
      const y = K.rnd(120, 240);
      streaks.push({ el: el('path', { d: 'M0 0 h40 q10 0 10 -6', stroke: '#9fd3ea', 'stroke-width': 2.5, fill: 'none', 'stroke-linecap': 'round' }, wind), x: -40, y });
    }
    for (let i = streaks.length - 1; i >= 0; i--) {
      const s = streaks[i]!;
      s.x += 9 * (dt / 16);
      K.tf(s.el, `translate(${s.x.toFixed(1)},${s.y.toFixed(1)})`);
      if (s.x > 420) {
        s.el.remove();
        streaks.splice(i, 1);
      }
    }
    const lean = t >= 1100 && t < 1900 ? Math.sin(K.seg(t, 1100, 1900) * Math.PI) * 6 : 0;
    const sway = t >= 3500 ? Math.sin((t - 3500) / 260) * 5 : 0;
    K.tf(inner, `rotate(${(lean + sway).toFixed(1)} 0 40)`);
    if (at(t, 1900)) parts.burst(30, x + 34, GROUND - 128, { kind: 'dot', colors: ['#fbeedd', '#fff'], power: 5, size: 8 });
    const size = t < 1900 ? 0.6 : K.lerp(0.6, 1.7, K.elastic(K.seg(t, 1900, 2700)));
    K.tf(hair, `translate(34,-86) scale(${size.toFixed(3)})`);
    const drop = K.out(K.seg(t, 3000, 3400));
    shades?.setAttribute('opacity', t >= 3000 ? '1' : '0');
    K.tf(shades, `translate(0,${(-60 * (1 - drop)).toFixed(1)})`);
    if (at(t, 3500)) parts.burst(12, x + 44, GROUND - 118, { kind: 'star', colors: ['#ffd23f', '#fff'], power: 4 });
    if (t >= 3600) banner.update(t - 3600);
    parts.update(dt);
  });
};
