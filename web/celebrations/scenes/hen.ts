// "Chicken Egg Surprise": the hen pops onto her nest, wobbles and stands; a golden egg rolls out,
// rocks and cracks; confetti, and a red pennant on a pole grows out of the egg.
import { celebKit as K, type SceneFn } from '../kit/celeb-kit';
import { henFigure } from '../pieces/farm-figures';
import { hopping, moments } from '../pieces/beats';
import { FONT } from '../kit/style';

export const HEN_MS = 6800;
export const HEN_TEXT = 'WAY TO GO!';
const NEST = { x: 170, y: 244 };
const EGG_FROM = 185;
const EGG_TO = 236;
const EGG_Y = 252;

function henMarkup(text: string): string {
  return (
    `<path d="M2 262 q198 -14 396 0 v14 a22 22 0 0 1 -22 22 h-352 a22 22 0 0 1 -22 -22 z" fill="#8fc46a"/>` +
    `<path d="M2 270 h396" stroke="#6ea54c" stroke-width="2"/>` +
    `<g class="nest"><ellipse cx="${NEST.x}" cy="${NEST.y + 18}" rx="44" ry="12" fill="#b88a4a"/>` +
    `<path d="M${NEST.x - 44} ${NEST.y + 16} q44 -14 88 0 M${NEST.x - 38} ${NEST.y + 22} q38 -10 76 0" stroke="#8a6230" stroke-width="2" fill="none"/></g>` +
    `<g class="hen">${henFigure('hn', '#ffffff', '#8a8a8a')}</g>` +
    `<g class="egg"><g class="flag" opacity="0"><line x1="0" y1="0" x2="0" y2="-150" stroke="#7a4a1e" stroke-width="4" stroke-linecap="round"/>` +
    `<path d="M2 -148 h150 l-14 22 l14 22 h-150 z" fill="#e24a3a" stroke="#9a2a1e" stroke-width="2"/>` +
    `<g class="w"><text x="72" y="-118" text-anchor="middle" fill="#fff" style="font-family:${FONT};font-weight:900;font-size:21px"></text></g></g>` +
    `<g class="eggIn"><ellipse cx="0" cy="0" rx="14" ry="18" fill="#ffd23f" stroke="#c98a12" stroke-width="2"/>` +
    `<ellipse cx="-5" cy="-6" rx="4" ry="7" fill="#fff6c2" opacity="0.7"/>` +
    `<path class="crack" d="M-13 -2 l6 -5 l5 5 l5 -6 l5 5 l5 -3" stroke="#7a4a10" stroke-width="1.6" fill="none" opacity="0"/></g>` +
    `<g class="shell" opacity="0"><path d="M-14 -2 a14 18 0 0 1 28 0 l-5 -3 l-5 5 l-5 -6 l-5 5 l-5 -5 z" fill="#ffd23f" stroke="#c98a12" stroke-width="2"/></g></g>` +
    `<g class="parts"></g>`
  );
}

export const henScene: SceneFn = (options = {}) => {
  const text = options.text ?? HEN_TEXT;
  const st = K.stage(henMarkup(text));
  st.q('.w text')!.textContent = text;
  const hen = st.q('.hn');
  const henIn = st.q('.hnIn');
  const wing = st.q('.hn .hw');
  const eye = st.q('.hn .he');
  const egg = st.q('.egg');
  const eggIn = st.q('.eggIn');
  const crack = st.q('.crack');
  const shell = st.q('.shell');
  const flag = st.q('.flag');
  const parts = K.particles(st.q('.parts')!);
  const at = moments();
  K.play(st.wrap, HEN_MS, (t, dt) => {
    const pop = K.elastic(K.seg(t, 0, 600));
    const wobble = t > 500 && t < 1500 ? Math.sin(t / 60) * 8 * (1 - K.seg(t, 500, 1500)) : 0;
    const stand = K.ease(K.seg(t, 1500, 1800));
    const hop = hopping(t, 3000, 5600, 520, 16);
    K.tf(hen, `translate(${NEST.x},${(NEST.y - 4 - 12 * stand - hop).toFixed(1)})`);
    K.tf(henIn, `rotate(${wobble.toFixed(1)} 0 14) scale(${(1.3 * pop).toFixed(3)})`);
    const flap = t > 3000 && t < 5600 ? Math.sin(t / 45) * 35 : 0;
    K.tf(wing, `rotate(${flap.toFixed(1)} 6 -2)`);
    if (t > 3000 && t < 6000) eye?.setAttribute('transform', 'translate(0,-13) scale(1.6,0.25) translate(0,13)');
    else eye?.removeAttribute('transform');
    // The egg rolls out from under her, one turn, hopping, then rocks.
    const roll = K.seg(t, 1650, 2450);
    const ex = K.lerp(EGG_FROM, EGG_TO, K.out(roll));
    const ey = EGG_Y - Math.abs(Math.sin(roll * Math.PI * 2)) * 6;
    const rock = t > 2450 && t < 2900 ? Math.sin((t - 2450) / 40) * 14 : 0;
    egg?.setAttribute('opacity', t < 1650 ? '0' : '1');
    K.tf(egg, `translate(${ex.toFixed(1)},${ey.toFixed(1)})`);
    K.tf(eggIn, `rotate(${(360 * K.out(roll) + rock).toFixed(1)})`);
    crack?.setAttribute('opacity', t >= 2650 ? '1' : '0');
    if (at(t, 2900)) {
      parts.burst(70, EGG_TO, EGG_Y - 16, { power: 7, spread: 1.6 });
      parts.burst(14, EGG_TO, EGG_Y - 16, { kind: 'star', color: '#ffd23f', power: 6, spread: 1.8 });
    }
    if (t >= 2900) {
      const f = K.seg(t, 2900, 3600);
      shell?.setAttribute('opacity', (1 - K.seg(t, 3300, 3700)).toFixed(2));
      K.tf(shell, `translate(${(40 * f).toFixed(1)},${(-18 - 90 * Math.sin(f * Math.PI * 0.8)).toFixed(1)}) rotate(${(400 * f).toFixed(0)})`);
      const grow = 0.8 * K.back(K.seg(t, 3000, 3500));
      flag?.setAttribute('opacity', t >= 3000 ? '1' : '0');
      const rockFlag = Math.sin(t / 300) * 3;
      K.tf(flag, `translate(0,-4) scale(${grow.toFixed(3)}) rotate(${rockFlag.toFixed(1)})`);
    }
    parts.update(dt);
  });
};
