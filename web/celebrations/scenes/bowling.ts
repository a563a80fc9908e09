// "Hay Bale Bowling": a calf pushes a round bale and lets it go; it rolls into six standing bales,
// which fly every way in a burst of straw and confetti; the calf jumps for joy.
import { celebKit as K, type SceneFn } from '../kit/celeb-kit';
import { cowFigure } from '../pieces/farm-figures';
import { hopping, moments } from '../pieces/beats';
import { bannerWords, groundShadow, swingLegs } from '../pieces/motion';

export const BOWLING_MS = 7400;
export const BOWLING_TEXT = 'STRIKE!';
const GROUND = 272;
/** The six standing bales' places. */
export const PINS: readonly (readonly [number, number])[] = [[290, 268], [314, 266], [318, 270], [338, 264], [342, 268], [346, 272]];
const ROLL_R = 20;

interface Flying {
  x: number;
  y: number;
  vx: number;
  vy: number;
  rot: number;
  spin: number;
}

export const bowlingScene: SceneFn = (options = {}) => {
  const text = options.text ?? BOWLING_TEXT;
  const pins = PINS.map(([x, y], i) => `<g class="pin${i}"><g transform="translate(${x},${y})"><rect x="-9" y="-26" width="18" height="26" rx="3" fill="#e8c95a" stroke="#a88a2a" stroke-width="1.5"/><path d="M-9 -13 h18" stroke="#a88a2a"/></g></g>`).join('');
  const st = K.stage(
    `${groundShadow(GROUND + 2)}${pins}` +
      `<g class="ball"><g class="spin"><circle r="${ROLL_R}" fill="#e2c050" stroke="#a88a2a" stroke-width="2"/><circle r="13" fill="none" stroke="#a88a2a" stroke-width="1.5"/><circle r="6" fill="none" stroke="#a88a2a" stroke-width="1.5"/><path d="M-20 0 h40" stroke="#a88a2a" opacity="0.5"/></g></g>` +
      `<g class="calf">${cowFigure('cw')}</g><g class="parts"></g>`,
  );
  const pinNodes = PINS.map((_, i) => st.q(`.pin${i}`));
  const ball = st.q('.ball');
  const spin = st.q('.spin');
  const calf = st.q('.calf');
  const parts = K.particles(st.q('.parts')!);
  const banner = bannerWords(st, text, { size: 58, y: 66 });
  const at = moments();
  const flying: Flying[] = [];
  K.play(st.wrap, BOWLING_MS, (t, dt) => {
    const push = K.seg(t, 0, 1200);
    const bx = t < 1200 ? K.lerp(40, 130, push) : K.lerp(130, 290, K.seg(t, 1200, 2300));
    const cx = t < 1200 ? bx - 52 : 78;
    K.tf(ball, `translate(${bx.toFixed(1)},${GROUND - ROLL_R})`);
    K.tf(spin, `rotate(${((bx / ROLL_R) * 57.3).toFixed(0)})`);
    ball?.setAttribute('opacity', t < 2500 ? '1' : (1 - K.seg(t, 2500, 2900)).toFixed(2));
    if (t < 1200) swingLegs(st, ['.cl1', '.cl2'], t, 90, 22);
    const jump = hopping(t, 2500, BOWLING_MS, 500, 24);
    K.tf(calf, `translate(${cx.toFixed(1)},${(GROUND - 24 - jump).toFixed(1)}) scale(0.72)`);
    if (at(t, 2300)) {
      PINS.forEach(([x, y]) => flying.push({ x, y, vx: K.rnd(2, 7), vy: K.rnd(-9, -5), rot: 0, spin: K.rnd(-18, 18) }));
      parts.burst(40, 310, GROUND - 20, { kind: 'straw', color: '#e8c95a', power: 6 });
      parts.burst(60, 310, GROUND - 30, { power: 8 });
    }
    flying.forEach((f, i) => {
      const k = dt / 16;
      f.vy += 0.35 * k;
      f.x += f.vx * k;
      f.y += f.vy * k;
      f.rot += f.spin * k;
      const [x0, y0] = PINS[i]!;
      K.tf(pinNodes[i], `translate(${(f.x - x0).toFixed(1)},${(f.y - y0).toFixed(1)}) rotate(${f.rot.toFixed(0)} ${x0} ${y0 - 13})`);
      pinNodes[i]?.setAttribute('opacity', t >= 3300 ? '0' : (1 - K.seg(t, 2900, 3300)).toFixed(2));
    });
    if (t >= 2500) banner.update(t - 2500);
    parts.update(dt);
  });
};
