// "Corn-Cob Relay": hen to pig to goat with a corn-cob baton; the goat breaks the tape and the team
// jumps for joy.
import { celebKit as K, type SceneFn } from '../kit/celeb-kit';
import { goatFigure, henFigure, pigFigure } from '../pieces/farm-figures';
import { hopping, moments, within } from '../pieces/beats';
import { bannerWords, groundShadow, swingLegs } from '../pieces/motion';
import { FINISH_TAPE, breakTape } from '../pieces/games-set';

export const FGRELAY_MS = 7600;
export const FGRELAY_TEXT = 'TEAMWORK WINS!';
const GROUND = 264;
const TAPE_X = 318;
/** Each leg: the runner, its span of time and its run from x to x, and how high its origin stands. */
export const LEGS = [
  { cls: 'rh', from: 0, to: 1400, x0: -30, x1: 120, lift: 24, legs: ['.rh .hlegs'] },
  { cls: 'rp', from: 1200, to: 2800, x0: 100, x1: 230, lift: 22, legs: ['.rp .rpl1', '.rp .rpl2'] },
  { cls: 'rg', from: 2600, to: 3800, x0: 210, x1: 350, lift: 24, legs: ['.rg .gl1', '.rg .gl2', '.rg .gl3', '.rg .gl4'] },
] as const;

export function runnerX(i: number, t: number): number {
  const leg = LEGS[i]!;
  return K.lerp(leg.x0, leg.x1, K.seg(t, leg.from, leg.to));
}

/** When the goat reaches the tape. */
export const TAPE_MS = LEGS[2].from + ((TAPE_X - LEGS[2].x0) / (LEGS[2].x1 - LEGS[2].x0)) * (LEGS[2].to - LEGS[2].from);

const COB = `<g class="cob"><ellipse rx="9" ry="4" fill="#ffd23f" stroke="#c98a12"/><path d="M-9 0 l-6 -4 M-9 0 l-6 4" stroke="#6a9a3a" stroke-width="3"/></g>`;

export const fgRelayScene: SceneFn = (options = {}) => {
  const text = options.text ?? FGRELAY_TEXT;
  const st = K.stage(
    `<rect x="2" y="236" width="396" height="48" rx="10" fill="#d9744a"/>${groundShadow(276)}` +
      `<path d="M${TAPE_X} ${GROUND + 12} v-84" stroke="#555" stroke-width="3"/><g transform="translate(${TAPE_X},${GROUND - 30})">${FINISH_TAPE}</g>` +
      `<g class="rh">${henFigure('hn', '#b5651d', '#7a3e12')}</g><g class="rp">${pigFigure('rp')}</g><g class="rg">${goatFigure('rg')}</g>${COB}<g class="parts"></g>`,
  );
  const runners = LEGS.map((l) => st.q(`.${l.cls}`));
  const cob = st.q('.cob');
  const tape = st.q('.tape');
  const parts = K.particles(st.q('.parts')!);
  const banner = bannerWords(st, text, { size: 40, y: 60 });
  const at = moments();
  K.play(st.wrap, FGRELAY_MS, (t, dt) => {
    let holder = 0;
    LEGS.forEach((leg, i) => {
      const x = runnerX(i, t);
      const running = t >= leg.from && t < leg.to;
      const joy = hopping(t, 3900, 7000, 500 + 60 * i, 16);
      K.tf(runners[i], `translate(${x.toFixed(1)},${(GROUND - leg.lift - (running ? Math.abs(Math.sin(t / 70)) * 3 : 0) - joy).toFixed(1)}) scale(0.7)`);
      if (running) swingLegs(st, leg.legs, t);
      if (t >= leg.from) holder = i;
    });
    const hx = runnerX(holder, t);
    K.tf(cob, `translate(${(hx + 20).toFixed(1)},${GROUND - 24 - LEGS[holder]!.lift / 2}) rotate(-20)`);
    if (within(t, 1280, 1320) || within(t, 2680, 2720)) parts.burst(10, hx + 10, GROUND - 40, { kind: 'star', color: '#ffd23f', power: 4 });
    if (at(t, TAPE_MS)) parts.burst(60, TAPE_X, GROUND - 50, { power: 7 });
    breakTape(tape, t >= TAPE_MS ? K.ease(K.seg(t, 3200, 3900)) : 0);
    if (t >= 3900) banner.update(t - 3900);
    parts.update(dt);
  });
};
