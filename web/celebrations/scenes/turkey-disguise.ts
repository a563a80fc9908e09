// "Turkey in Disguise": a turkey struts in behind a cow mask with a "MOO?" sign; the mask slips, he
// shakes and fans his tail, and feathers fly.
import { celebKit as K, type SceneFn } from '../kit/celeb-kit';
import { TURKEY_FEATHERS, turkeyFigure } from '../pieces/farm-figures';
import { within } from '../pieces/beats';
import { bannerWords, groundShadow } from '../pieces/motion';
import { FONT } from '../kit/style';

export const TKDISGUISE_MS = 7400;
export const TKDISGUISE_TEXT = 'GOBBLE GOBBLE!';
const HOME = { x: 200, y: 236 };

const MASK =
  `<g class="mask"><ellipse cx="8" cy="-26" rx="20" ry="17" fill="#fff" stroke="#333" stroke-width="1.5"/><path d="M-4 -36 q6 8 -2 14 q-8 -4 2 -14 z" fill="#222"/>` +
  `<path d="M-6 -40 l-6 -8 M22 -40 l6 -8" stroke="#c9b27a" stroke-width="3" stroke-linecap="round"/><ellipse cx="12" cy="-14" rx="12" ry="7" fill="#f4a7b9"/>` +
  `<circle cx="2" cy="-28" r="2" fill="#222"/><circle cx="16" cy="-28" r="2" fill="#222"/><line x1="8" y1="-9" x2="8" y2="20" stroke="#8a6a3a" stroke-width="3"/></g>`;
const SIGN =
  `<g class="sign" opacity="0"><line x1="-30" y1="4" x2="-30" y2="-40" stroke="#8a6a3a" stroke-width="3"/><rect x="-62" y="-70" width="64" height="32" rx="4" fill="#fff6e0" stroke="#8a6a3a" stroke-width="2"/>` +
  `<text x="-30" y="-54" text-anchor="middle" dominant-baseline="central" fill="#333" style="font-family:${FONT};font-weight:900;font-size:16px">MOO?</text></g>`;

export const turkeyDisguiseScene: SceneFn = (options = {}) => {
  const text = options.text ?? TKDISGUISE_TEXT;
  const st = K.stage(`${groundShadow(268, 120)}<g class="strut">${turkeyFigure('tk')}${SIGN}${MASK}</g><g class="parts"></g>`);
  const strut = st.q('.strut');
  const tkIn = st.q('.tkIn');
  const fan = st.q('.tk .fan');
  const mask = st.q('.mask');
  const sign = st.q('.sign');
  const parts = K.particles(st.q('.parts')!);
  const banner = bannerWords(st, text, { size: 40, y: 60 });
  K.play(st.wrap, TKDISGUISE_MS, (t, dt) => {
    const p = K.seg(t, 0, 1400);
    const x = K.lerp(-60, HOME.x, K.out(p));
    const step = p < 1 ? Math.abs(Math.sin(t / 120)) * 4 : 0;
    K.tf(strut, `translate(${x.toFixed(1)},${(HOME.y - step).toFixed(1)}) scale(1.3)`);
    sign?.setAttribute('opacity', within(t, 1500, 3700) ? '1' : '0');
    const slip = K.inn(K.seg(t, 3100, 3500));
    mask?.setAttribute('opacity', (1 - K.seg(t, 3700, 4000)).toFixed(2));
    K.tf(mask, `translate(0,${(46 * slip).toFixed(1)}) rotate(${(20 * slip).toFixed(1)})`);
    const shake = within(t, 3500, 4300) ? Math.sin(t / 28) * 6 : 0;
    K.tf(tkIn, `rotate(${shake.toFixed(1)} 0 20)`);
    const open = K.lerp(0.45, 1.15, K.back(K.seg(t, 4400, 5100)));
    K.tf(fan, `translate(0,8) scale(${open.toFixed(3)}) translate(0,-8)`);
    if (within(t, 4400, 4460)) parts.burst(40, x, HOME.y - 40, { kind: 'confetti', colors: TURKEY_FEATHERS, power: 6, size: 10 });
    if (t >= 4500) banner.update(t - 4500);
    parts.update(dt);
  });
};
