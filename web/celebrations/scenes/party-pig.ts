// "Party Pig": a pig in a party hat walks in and toots her party horn three times; confetti and
// streamers fly, and she turns round.
import { celebKit as K, type SceneFn } from '../kit/celeb-kit';
import { pigFigure } from '../pieces/farm-figures';
import { floatingWord, moments, within } from '../pieces/beats';
import { bannerWords, groundShadow } from '../pieces/motion';

export const PARTYPIG_MS = 7400;
export const PARTYPIG_TEXT = 'CHEERS TO YOU!';
export const TOOTS = [1200, 2200, 3200];
const HOME = { x: 190, y: 238 };

/** How far the horn is unrolled at t: out and back over the 500 ms after each toot. */
export function hornOut(t: number): number {
  const toot = TOOTS.find((ms) => t >= ms && t < ms + 500);
  return toot === undefined ? 0 : Math.sin(((t - toot) / 500) * Math.PI);
}

export const partyPigScene: SceneFn = (options = {}) => {
  const text = options.text ?? PARTYPIG_TEXT;
  const st = K.stage(
    `${groundShadow(268, 120)}<g class="pp">${pigFigure('pg')}` +
      `<g transform="translate(24,-20)"><path d="M-10 0 l10 -30 l10 30 z" fill="#b5179e" stroke="#7a0e6a" stroke-width="1.5"/><path d="M-6 -10 l12 0 M-3 -20 l6 0" stroke="#ffd23f" stroke-width="3"/><circle cx="0" cy="-31" r="4" fill="#ffd23f"/></g>` +
      `<g class="horn" transform="translate(44,-4)"><path d="M0 0 l10 -3 v6 z" fill="#ffb703"/><g class="roll"><path d="M10 0 h34" stroke="#4cc9f0" stroke-width="6" stroke-linecap="round"/><path d="M10 0 h34" stroke="#ff4d6d" stroke-width="2" stroke-dasharray="4 4"/></g></g>` +
      `</g><g class="parts"></g>`,
  );
  const pig = st.q('.pp');
  const roll = st.q('.roll');
  const parts = K.particles(st.q('.parts')!);
  const banner = bannerWords(st, text, { size: 42, y: 60 });
  const at = moments();
  K.play(st.wrap, PARTYPIG_MS, (t, dt) => {
    const p = K.seg(t, 0, 1000);
    const x = K.lerp(-60, HOME.x, K.out(p));
    const turn = Math.cos(K.ease(K.seg(t, 4000, 4800)) * Math.PI * 2);
    K.tf(pig, `translate(${x.toFixed(1)},${(HOME.y - (p < 1 ? Math.abs(Math.sin(t / 90)) * 4 : 0)).toFixed(1)}) scale(${(1.3 * turn).toFixed(3)},1.3)`);
    K.tf(roll, `translate(10,0) scale(${Math.max(0.05, hornOut(t)).toFixed(2)},1) translate(-10,0)`);
    for (const ms of TOOTS) {
      if (!at(t, ms)) continue;
      parts.burst(26, x + 100, HOME.y - 20, { power: 6, dir: -Math.PI / 4, spread: 1.6 });
      floatingWord(parts, 'TOOT!', x + 96, HOME.y - 50, '#b5179e', 16, 900, 0.6);
    }
    if (within(t, 3200, 3260)) {
      for (let i = 0; i < 20; i++) parts.add({ x: K.rnd(10, 390), y: K.rnd(10, 30), vy: K.rnd(0.5, 1.5), g: 0.02, sway: 1.2, kind: 'straw', color: K.pick(K.COLORS), size: K.rnd(14, 22), life: 3200, fade: 600 });
    }
    if (t >= 3400) banner.update(t - 3400);
    parts.update(dt);
  });
};
