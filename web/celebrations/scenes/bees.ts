// "Bee Skywriting": seven bees zoom out of the hive one after another and write the banner across the
// sky in honey dots, then fly off; hearts burst and the writing fades.
import { celebKit as K, type SceneFn } from '../kit/celeb-kit';
import { el } from '../kit/svg';
import { moments } from '../pieces/beats';
import { groundShadow } from '../pieces/motion';
import { fitWidth, runs, serpentine, type Point } from '../pieces/text-path';

export const BEES_MS = 7600;
export const BEES_TEXT = 'BEE-UTIFUL!';
const HIVE = { x: 60, y: 226 };
const BEES = 7;
const WRITE_MS = 3400;
const AWAY = { x: 440, y: 30 };

/** The honey dots' order: the text's points (50 px, step 3.4, centred at (215, 96)) in columns 9 wide, cut into seven runs. */
export function beeRuns(points: readonly Point[]): Point[][] {
  return runs(serpentine(fitWidth(points, 215, 350), 9), BEES);
}

const BEE = `<ellipse rx="7" ry="5" fill="#ffd23f" stroke="#3a2a10" stroke-width="1"/><path d="M-2 -5 v10 M2 -5 v10" stroke="#3a2a10" stroke-width="2"/>` +
  `<ellipse class="wing" cx="-1" cy="-7" rx="4" ry="3" fill="#dff3ff" opacity="0.85"/><circle cx="6" cy="-1" r="1.2" fill="#222"/>`;

function hiveMarkup(): string {
  const rings = [0, 1, 2, 3].map((i) => `<ellipse cx="${HIVE.x}" cy="${HIVE.y - 6 - i * 10}" rx="${26 - i * 4}" ry="8" fill="#e8a93a" stroke="#a0641c" stroke-width="1.5"/>`).join('');
  return `<path d="M${HIVE.x} ${HIVE.y - 50} v-16" stroke="#6e4a2a" stroke-width="3"/>${rings}<ellipse cx="${HIVE.x + 2}" cy="${HIVE.y - 10}" rx="5" ry="4" fill="#3a2a10"/>`;
}

export const beesScene: SceneFn = (options = {}) => {
  const text = options.text ?? BEES_TEXT;
  const st = K.stage(`${groundShadow(HIVE.y + 10)}${hiveMarkup()}<g class="w" data-text=""></g><g class="bees"></g><g class="parts"></g>`);
  const writing = st.q('.w')!;
  writing.setAttribute('data-text', text);
  const bees = st.q('.bees')!;
  const plan = beeRuns(K.textPoints(text, { size: 50, step: 3.4, x: 215, y: 96 }));
  const flyers = plan.map(() => el('g', { opacity: 0 }, bees));
  flyers.forEach((f) => (f.innerHTML = BEE));
  const written = plan.map(() => 0);
  const parts = K.particles(st.q('.parts')!);
  const at = moments();
  /** Draws bee i's honey dots up to (not including) point `reach` of its run; answers reach. */
  const writeUpTo = (i: number, reach: number): number => {
    for (; written[i]! < reach; written[i]!++) {
      const pt = plan[i]![written[i]!]!;
      el('circle', { cx: pt.x.toFixed(1), cy: pt.y.toFixed(1), r: 2.3, fill: '#ff9a1f' }, writing);
    }
    return reach;
  };
  K.play(st.wrap, BEES_MS, (t, dt) => {
    plan.forEach((run, i) => {
      const bee = flyers[i]!;
      const start = 900 + 90 * i;
      if (t < start || run.length === 0) return;
      const first = run[0]!;
      const last = run[run.length - 1]!;
      // Out of the hive to the run's first point, along the run, then away.
      const fly = 400;
      let x: number;
      let y: number;
      if (t < start + fly) {
        const p = K.out(K.seg(t, start, start + fly));
        x = K.lerp(HIVE.x, first.x, p);
        y = K.lerp(HIVE.y - 10, first.y, p) - Math.sin(p * Math.PI) * 30;
      } else if (t < start + fly + WRITE_MS) {
        const reach = writeUpTo(i, Math.min(run.length, Math.floor(((t - start - fly) / WRITE_MS) * run.length) + 1));
        const here = run[reach - 1]!;
        x = here.x;
        y = here.y - 4;
      } else {
        // A frame that comes after the bee's run (the one still of reduced motion) finds the run written.
        writeUpTo(i, run.length);
        const p = K.inn(K.seg(t, start + fly + WRITE_MS, start + fly + WRITE_MS + 1200));
        x = K.lerp(last.x, AWAY.x, p);
        y = K.lerp(last.y, AWAY.y, p);
      }
      bee.setAttribute('opacity', x > 420 ? '0' : '1');
      K.tf(bee, `translate(${x.toFixed(1)},${(y + Math.sin(t / 40 + i) * 1.5).toFixed(1)})`);
      K.tf(bee.querySelector('.wing'), `scale(1,${(0.4 + 0.6 * Math.abs(Math.sin(t / 12 + i))).toFixed(2)})`);
    });
    if (t >= 4600 && t < 4660) parts.burst(24, 215, 100, { kind: 'heart', colors: ['#ff4d6d', '#ff8fab', '#ffb703'], power: 5, size: 9 });
    writing.setAttribute('opacity', (1 - K.seg(t, 6900, 7400)).toFixed(2));
    parts.update(dt);
  });
};
