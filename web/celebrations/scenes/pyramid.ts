// "Piglet Pyramid": six piglets jump on from alternate sides into rows of three, two and one; the
// pyramid sways, more towards the top, and holds; the top piglet kicks its legs up.
import { celebKit as K, type SceneFn } from '../kit/celeb-kit';
import { pigFigure } from '../pieces/farm-figures';
import { moments } from '../pieces/beats';
import { bannerWords, groundShadow } from '../pieces/motion';

export const PYRAMID_MS = 7400;
export const PYRAMID_TEXT = 'TEAMWORK!';
/** The six places: a row of three, two and one. */
export const PYRAMID_PLACES: readonly (readonly [number, number])[] = [[160, 254], [200, 254], [240, 254], [180, 226], [220, 226], [200, 198]];
const SCALE = 0.62;

/** The pyramid's sway at t for a piglet at height y: 3200..4400, more towards the top, dying out 3800..4400. */
export function pyramidSway(t: number, y: number): number {
  if (t < 3200 || t >= 4400) return 0;
  const height = (262 - y) / 64;
  return Math.sin((t - 3200) / 120) * 7 * height * (1 - K.seg(t, 3800, 4400));
}

export const pyramidScene: SceneFn = (options = {}) => {
  const text = options.text ?? PYRAMID_TEXT;
  const piglets = PYRAMID_PLACES.map((_, i) => pigFigure(`pp${i}`)).join('');
  const st = K.stage(`${groundShadow(266, 90)}${piglets}<g class="parts"></g>`);
  const nodes = PYRAMID_PLACES.map((_, i) => st.q(`.pp${i}`));
  const parts = K.particles(st.q('.parts')!);
  const banner = bannerWords(st, text, { size: 54, y: 64 });
  const at = moments();
  K.play(st.wrap, PYRAMID_MS, (t, dt) => {
    PYRAMID_PLACES.forEach(([px, py], i) => {
      const start = 300 + 450 * i;
      const node = nodes[i];
      node?.setAttribute('opacity', t >= start ? '1' : '0');
      if (t < start) return;
      const fromLeft = i % 2 === 0;
      const p = K.seg(t, start, start + 450);
      const x = K.lerp(fromLeft ? -30 : 430, px, K.out(p)) + pyramidSway(t, py);
      const y = K.lerp(262, py - 8, p) - Math.sin(p * Math.PI) * 60;
      K.tf(node, `translate(${x.toFixed(1)},${y.toFixed(1)}) scale(${(fromLeft ? 1 : -1) * SCALE},${SCALE})`);
      if (i === 5 && t >= 4400) {
        const kick = Math.sin((t - 4400) / 90) * 40;
        K.tf(node?.querySelector('.pp5l1'), `rotate(${(-60 + kick).toFixed(1)} -14 8)`);
        K.tf(node?.querySelector('.pp5l2'), `rotate(${(60 - kick).toFixed(1)} 14 8)`);
      }
    });
    if (at(t, 4400)) {
      parts.burst(60, 200, 150, { power: 7 });
      parts.burst(12, 200, 180, { kind: 'heart', colors: ['#ff4d6d', '#ff8fab'], power: 4, size: 10 });
    }
    if (t >= 4400) banner.update(t - 4400);
    parts.update(dt);
  });
};
