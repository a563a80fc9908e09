// "Collie Herds the Letters": the banner's letters hop about like loose sheep; a border collie runs to
// each in turn, left to right, and it hops home into its place in the line; then she sits and pants.
import { celebKit as K, type SceneFn } from '../kit/celeb-kit';
import { el } from '../kit/svg';
import { FONT } from '../kit/style';
import { moments } from '../pieces/beats';
import { groundShadow } from '../pieces/motion';

export const COLLIE_MS = 7600;
export const COLLIE_TEXT = 'WELL DONE!';
const HOME_Y = 120;
const HERD_FROM = 600;
const HERD_TO = 4600;
const BRIGHT = ['#ff4d6d', '#ffb703', '#06d6a0', '#4cc9f0', '#b5179e', '#f08a24'];

/** Each character's width (42 for W, 14 for a space or "!", else 30) and centre, the line centred on 200. */
export function collieLayout(text: string): { ch: string; width: number; x: number }[] {
  const chars = Array.from(text);
  const widths = chars.map((c) => (c === 'W' ? 42 : c === ' ' || c === '!' ? 14 : 30));
  let x = 200 - widths.reduce((a, b) => a + b, 0) / 2;
  return chars.map((ch, i) => {
    const width = widths[i]!;
    const centre = x + width / 2;
    x += width;
    return { ch, width, x: centre };
  });
}

const COLLIE =
  `<path class="ctail" d="M-24 -4 q-16 -4 -20 -16" stroke="#222" stroke-width="7" fill="none" stroke-linecap="round"/>` +
  `<path d="M-14 8 v16 M-6 8 v16 M12 8 v16 M20 8 v16" stroke="#222" stroke-width="5" stroke-linecap="round"/>` +
  `<ellipse cx="0" cy="0" rx="26" ry="12" fill="#222"/><path d="M10 -10 q10 10 0 20 q-8 -10 0 -20 z" fill="#fff"/>` +
  `<path d="M18 -14 l4 -14 l6 10 z M30 -16 l6 -12 l3 14 z" fill="#222"/><ellipse cx="30" cy="-10" rx="12" ry="10" fill="#222"/>` +
  `<path d="M30 -20 v12 l10 4 q-8 4 -12 -2 z" fill="#fff"/><circle cx="44" cy="-6" r="2.4" fill="#111"/><circle cx="33" cy="-13" r="1.8" fill="#fff"/>` +
  `<path class="tongue" d="M38 -2 q2 8 5 0 z" fill="#ff7a9a" opacity="0"/>`;

export const collieScene: SceneFn = (options = {}) => {
  const text = options.text ?? COLLIE_TEXT;
  const st = K.stage(`${groundShadow(262)}<g class="w" data-text=""></g><g class="dog">${COLLIE}</g><g class="parts"></g>`);
  const line = st.q('.w')!;
  line.setAttribute('data-text', text);
  const dog = st.q('.dog');
  const tongue = st.q('.tongue');
  const parts = K.particles(st.q('.parts')!);
  const at = moments();
  const layout = collieLayout(text);
  const shown = layout.filter((l) => l.ch !== ' ');
  const share = (HERD_TO - HERD_FROM) / Math.max(1, shown.length);
  const letters = shown.map((l, i) => {
    const node = el('text', { 'text-anchor': 'middle', fill: K.pick(BRIGHT), stroke: '#7a3b12', 'stroke-width': 4, 'paint-order': 'stroke', style: `font-family:${FONT};font-weight:900;font-size:44px` }, line);
    node.textContent = l.ch;
    return { node, home: l.x, x: K.rnd(40, 360), y: K.rnd(170, 250), phase: K.rnd(0, 6), sent: -1, reach: HERD_FROM + share * (i + 0.85) };
  });
  K.play(st.wrap, COLLIE_MS, (t, dt) => {
    letters.forEach((l) => {
      if (l.sent < 0 && (t >= l.reach || t >= 4500)) l.sent = t;
      let x = l.x;
      let y = l.y - Math.abs(Math.sin(t / 180 + l.phase)) * 12;
      if (l.sent >= 0) {
        const p = K.seg(t, l.sent, l.sent + 600);
        x = K.lerp(l.x, l.home, K.out(p));
        y = K.lerp(l.y, HOME_Y, K.out(p)) - Math.sin(p * Math.PI) * 40;
      }
      K.tf(l.node, `translate(${x.toFixed(1)},${y.toFixed(1)})`);
    });
    // The collie: to each letter in its share of the herding, then off to the side to sit.
    let dx = -40;
    let dy = 250;
    let face = 1;
    if (t >= HERD_FROM && t < HERD_TO && letters.length) {
      const i = Math.min(letters.length - 1, Math.floor((t - HERD_FROM) / share));
      const target = letters[i]!;
      const from = i === 0 ? { x: -40, y: 250 } : { x: letters[i - 1]!.x - 30, y: letters[i - 1]!.y + 30 };
      const p = K.ease(K.seg(t, HERD_FROM + share * i, HERD_FROM + share * (i + 0.85)));
      dx = K.lerp(from.x, target.x - 30, p);
      dy = K.lerp(from.y, target.y + 30, p);
      face = target.x - 30 >= from.x ? 1 : -1;
    } else if (t >= HERD_TO) {
      const last = letters[letters.length - 1];
      const p = K.ease(K.seg(t, 4600, 5200));
      dx = K.lerp(last ? last.x - 30 : 200, 330, p);
      dy = K.lerp(last ? last.y + 30 : 250, 238, p);
    }
    const run = t < 5200 ? Math.abs(Math.sin(t / 60)) * 4 : 0;
    K.tf(dog, `translate(${dx.toFixed(1)},${(Math.min(dy, 250) - run).toFixed(1)}) scale(${face},1)`);
    tongue?.setAttribute('opacity', t >= 5200 ? '1' : '0');
    K.tf(tongue, t >= 5200 ? `translate(0,${(Math.abs(Math.sin(t / 110)) * 2).toFixed(1)})` : '');
    if (at(t, 5000)) parts.burst(60, 200, 110, { power: 7 });
    parts.update(dt);
  });
};
