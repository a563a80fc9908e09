// "Rooster Rock Concert": on a hay-bale stage the rooster plays a guitar solo by his amp; the power
// chord shakes the amp and blows his feathers back.
import { celebKit as K, type SceneFn } from '../kit/celeb-kit';
import { henFigure } from '../pieces/farm-figures';
import { chance, moments } from '../pieces/beats';
import { bannerWords, blinkAt, groundShadow } from '../pieces/motion';

export const ROOSTER_MS = 7400;
export const ROOSTER_TEXT = 'ROCK STAR!';
const STAGE_TOP = 226;
const ROOSTER_X = 180;
const NOTES = ['♪', '♫', '♩'];

function roosterMarkup(): string {
  const tail = ['#2a6a3a', '#1d4f85', '#2a6a3a', '#3a2416'].map((c, i) => `<path d="M-18 -6 q-30 ${-30 + i * 10} -26 ${-6 + i * 10}" stroke="${c}" stroke-width="6" fill="none" stroke-linecap="round"/>`).join('');
  return (
    `<g class="bales"><rect x="96" y="${STAGE_TOP}" width="80" height="36" rx="4" fill="#e8c95a" stroke="#b08a2a" stroke-width="2"/>` +
    `<rect x="176" y="${STAGE_TOP}" width="80" height="36" rx="4" fill="#e2c050" stroke="#b08a2a" stroke-width="2"/>` +
    `<path d="M100 ${STAGE_TOP + 12} h150 M100 ${STAGE_TOP + 24} h150" stroke="#b08a2a" stroke-width="1" opacity="0.6"/></g>` +
    `<g class="amp"><rect x="-24" y="-56" width="48" height="56" rx="4" fill="#2b2b2b" stroke="#111" stroke-width="2"/>` +
    `<circle class="cone" cx="0" cy="-24" r="15" fill="#555" stroke="#888" stroke-width="2"/><circle cx="0" cy="-24" r="5" fill="#222"/>` +
    `<rect x="-18" y="-52" width="36" height="6" fill="#c9a44a"/></g>` +
    `<g class="rooster"><g class="lean"><g class="rtail">${tail}</g>${henFigure('rs', '#c0582a', '#7a2e12')}` +
    `<path class="comb" d="M10 -22 q2 -12 6 -3 q3 -12 6 -2 q4 -10 6 3 z" fill="#e02a1a"/>` +
    `<g class="guitar"><g class="gtr"><path d="M-14 6 q-6 -12 6 -14 q8 -6 14 2 q10 0 6 12 q-6 10 -18 6 q-10 4 -8 -6 z" fill="#e24a3a" stroke="#7a1e18" stroke-width="1.5"/>` +
    `<circle cx="-2" cy="2" r="3" fill="#3a1a10"/><rect x="4" y="-2" width="40" height="4" fill="#7a4a1e" transform="rotate(-28 4 0)"/>` +
    `<path d="M-10 4 l46 -24" stroke="#eee" stroke-width="0.8"/></g></g></g></g>`
  );
}

export const roosterScene: SceneFn = (options = {}) => {
  const text = options.text ?? ROOSTER_TEXT;
  const st = K.stage(`${groundShadow(STAGE_TOP + 40)}${roosterMarkup()}<g class="parts"></g>`);
  const rooster = st.q('.rooster');
  const lean = st.q('.lean');
  const guitar = st.q('.gtr');
  const amp = st.q('.amp');
  const cone = st.q('.cone');
  const comb = st.q('.comb');
  const tail = st.q('.rtail');
  const eye = st.q('.rs .he');
  const parts = K.particles(st.q('.parts')!);
  const banner = bannerWords(st, text, { size: 50 });
  const at = moments();
  K.play(st.wrap, ROOSTER_MS, (t, dt) => {
    const solo = t >= 900 && t < 3000;
    const bob = solo ? Math.abs(Math.sin(t / 120)) * 5 : 0;
    K.tf(rooster, `translate(${ROOSTER_X},${(STAGE_TOP - 24 - bob).toFixed(1)}) scale(1.5)`);
    K.tf(guitar, `translate(4,6) rotate(${solo ? (Math.sin(t / 50) * 4).toFixed(1) : 0})`);
    const blown = t >= 3000 && t < 4400 ? Math.sin(K.seg(t, 3000, 4400) * Math.PI) : 0;
    K.tf(lean, `rotate(${(-18 * blown).toFixed(1)} 0 24)`);
    K.tf(comb, `rotate(${(-35 * blown).toFixed(1)} 16 -22)`);
    K.tf(tail, `rotate(${(-20 * blown).toFixed(1)} -18 -6)`);
    const shake = t >= 3000 && t < 3600 ? Math.sin(t / 18) * 3 : 0;
    K.tf(amp, `translate(${(300 + shake).toFixed(1)},${STAGE_TOP + 36})`);
    const pulse = solo ? 1 + Math.abs(Math.sin(t / 90)) * 0.12 : t >= 3000 && t < 3600 ? 1.25 : 1;
    K.tf(cone, `translate(0,-24) scale(${pulse.toFixed(3)}) translate(0,24)`);
    blinkAt(eye, t, [1800, 5200], -13);
    if (solo && chance(0.25)) parts.add({ x: ROOSTER_X + K.rnd(-10, 40), y: STAGE_TOP - 80, vx: K.rnd(-0.6, 0.6), vy: -1.3, g: 0, kind: K.pick(NOTES), color: K.pick(['#3b82c4', '#b5179e', '#d4452b']), size: 16, rot: 0, vr: 0, life: 1200 });
    if (at(t, 3000)) {
      parts.burst(30, ROOSTER_X - 20, STAGE_TOP - 50, { kind: 'kernel', colors: ['#c0582a', '#2a6a3a', '#1d4f85', '#e8913a'], dir: Math.PI, spread: 0.8, power: 8, g: 0.05, size: 9 });
      parts.burst(60, 200, 120, { power: 8 });
      parts.burst(16, 300, STAGE_TOP, { kind: 'star', color: '#ffd23f', power: 6 });
    }
    if (t >= 3200) banner.update(t - 3200);
    parts.update(dt);
  });
};
