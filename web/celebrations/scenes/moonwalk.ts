// "Horse Moonwalk": a horse in a cowboy hat moonwalks from right to left with floor sparkles, spins,
// steps forward and tips his hat.
import { celebKit as K, type SceneFn } from '../kit/celeb-kit';
import { chance, moments } from '../pieces/beats';
import { bannerWords, blinkAt, groundShadow } from '../pieces/motion';

export const MOONWALK_MS = 7600;
export const MOONWALK_TEXT = 'SMOOTH MOVE!';
const GROUND = 262;
const HIPS = [-26, -14, 18, 30];

function horseMarkup(): string {
  const legs = HIPS.map((x, i) => `<g class="hl${i}"><rect x="${x - 4}" y="8" width="8" height="36" rx="3" fill="${i % 2 ? '#8a5330' : '#9c6138'}"/><rect x="${x - 5}" y="40" width="10" height="6" rx="2" fill="#3a2416"/></g>`).join('');
  return (
    `<g class="horse"><g class="hIn">` +
    `<path d="M-38 -12 q-22 6 -18 34" stroke="#3a2416" stroke-width="8" fill="none" stroke-linecap="round"/>` +
    legs +
    `<ellipse cx="0" cy="0" rx="42" ry="20" fill="#a86a3c" stroke="#6e4224" stroke-width="1.5"/>` +
    `<path d="M26 -8 L40 -44 L56 -40 L44 -2 z" fill="#a86a3c" stroke="#6e4224" stroke-width="1.5"/>` +
    `<path d="M28 -12 L38 -46 L32 -44 L22 -14 z" fill="#3a2416"/>` +
    `<g class="hhead"><path d="M38 -46 q10 -10 26 -2 l10 18 q2 8 -8 8 q-10 0 -22 -10 z" fill="#a86a3c" stroke="#6e4224" stroke-width="1.5"/>` +
    `<path d="M44 -50 l3 -9 l5 8 z" fill="#a86a3c" stroke="#6e4224"/><circle cx="70" cy="-24" r="1.6" fill="#3a2416"/>` +
    `<g class="heye"><circle cx="54" cy="-40" r="2.6" fill="#222"/></g>` +
    `<g class="hat"><ellipse cx="50" cy="-52" rx="20" ry="4" fill="#6e4224"/><path d="M38 -52 q2 -16 12 -14 q10 -2 12 14 z" fill="#8a5a30"/><path d="M39 -55 h22" stroke="#e24a3a" stroke-width="3"/></g></g>` +
    `</g></g>`
  );
}

/** The horse's x at t: backwards right to left, then a step forward. */
export function moonwalkX(t: number): number {
  if (t < 3200) return K.lerp(370, 130, t / 3200);
  return K.lerp(130, 165, K.ease(K.seg(t, 3900, 4400)));
}

export const moonwalkScene: SceneFn = (options = {}) => {
  const text = options.text ?? MOONWALK_TEXT;
  const st = K.stage(`${groundShadow(GROUND + 4)}<path d="M30 ${GROUND + 2} h340" stroke="#d9cbb4" stroke-width="2"/><g class="parts"></g>${horseMarkup()}`);
  const horse = st.q('.horse');
  const legs = HIPS.map((_, i) => st.q(`.hl${i}`));
  const hat = st.q('.hat');
  const eye = st.q('.heye');
  const parts = K.particles(st.q('.parts')!);
  const banner = bannerWords(st, text, { size: 44, y: 54 });
  const at = moments();
  K.play(st.wrap, MOONWALK_MS, (t, dt) => {
    const x = moonwalkX(t);
    const spin = t >= 3200 && t < 3900 ? Math.cos(K.seg(t, 3200, 3900) * Math.PI * 2) : 1;
    K.tf(horse, `translate(${x.toFixed(1)},${GROUND - 46}) scale(${spin.toFixed(3)},1)`);
    // Moonwalk: one foot of each pair flat and sliding back, the other on its toe, swapping every 400 ms.
    const sliding = t < 3200;
    legs.forEach((leg, i) => {
      const phase = Math.floor(t / 400) % 2 === i % 2;
      const lift = sliding && phase ? 6 : 0;
      K.tf(leg, sliding ? `translate(0,${-lift}) rotate(${phase ? -8 : 6} ${HIPS[i]} 8)` : t >= 3900 && t < 4400 ? `rotate(${(Math.sin(t / 60 + i) * 18).toFixed(1)} ${HIPS[i]} 8)` : '');
    });
    if (sliding && chance(0.3)) parts.add({ x: x + K.rnd(-30, 40), y: GROUND, vy: K.rnd(-1.5, -0.5), vx: K.rnd(0.5, 1.5), g: 0.02, kind: 'star', color: K.pick(['#ffd23f', '#fff1a8', '#4cc9f0']), size: K.rnd(5, 9), life: 700 });
    const tip = t >= 4500 && t < 6200 ? Math.sin(K.seg(t, 4500, 6200) * Math.PI) : 0;
    K.tf(hat, `translate(0,${(-16 * tip).toFixed(1)}) rotate(${(-25 * tip).toFixed(1)} 50 -52)`);
    blinkAt(eye, t, [2000, 5000], -40);
    if (at(t, 4500)) {
      parts.burst(50, 200, 150, { power: 7 });
      parts.burst(14, x + 50, GROUND - 110, { kind: 'star', color: '#ffd23f', power: 5 });
    }
    if (t >= 4500) banner.update(t - 4500);
    parts.update(dt);
  });
};
