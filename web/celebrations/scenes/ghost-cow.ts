// "Ghost Cow": a sheet ghost floats in under the night sky and cries BOO!; the wind blows the sheet off
// and there is a cow underneath, who hops and chuckles.
import { celebKit as K, type SceneFn } from '../kit/celeb-kit';
import { cowFigure } from '../pieces/farm-figures';
import { hopping, moments, within } from '../pieces/beats';
import { bannerWords } from '../pieces/motion';
import { nightScene, showNight } from '../pieces/night-sky';
import { speechBubble } from '../pieces/bubble';

export const GHOSTCOW_MS = 7600;
export const GHOSTCOW_TEXT = 'MOO-HA-HA!';
const GROUND = 232;

const SHEET =
  `<g class="sheet"><path d="M-50 30 q-6 -60 10 -84 q40 -40 84 -6 q24 30 12 90 l-10 -8 l-10 10 l-12 -10 l-12 10 l-12 -10 l-12 10 l-12 -10 l-12 10 z" fill="#f8f8ff" stroke="#b8b8d0" stroke-width="2"/>` +
  `<ellipse cx="18" cy="-20" rx="6" ry="9" fill="#222"/><ellipse cx="40" cy="-20" rx="6" ry="9" fill="#222"/>` +
  `<ellipse class="mouth" cx="29" cy="2" rx="7" ry="5" fill="#222"/></g>`;

export const ghostCowScene: SceneFn = (options = {}) => {
  const text = options.text ?? GHOSTCOW_TEXT;
  const st = K.stage(
    `${nightScene('bcHN2')}<path d="M2 250 q198 -16 396 0 V276 a22 22 0 0 1 -22 22 H24 a22 22 0 0 1 -22 -22 z" fill="#2a3a24"/>` +
      `<g class="ghost"><g class="cowWrap" opacity="0">${cowFigure('cw')}</g>${SHEET}</g>` +
      `${speechBubble('boo', 270, 120, 80, 'BOO!', 20)}<g class="parts"></g>`,
  );
  const ghost = st.q('.ghost');
  const cowWrap = st.q('.cowWrap');
  const cow = st.q('.cw');
  const sheet = st.q('.sheet');
  const mouth = st.q('.sheet .mouth');
  const boo = st.q('.boo');
  const eyes = st.q('.cw .cey');
  const head = st.q('.cw .chd');
  const parts = K.particles(st.q('.parts')!);
  const banner = bannerWords(st, text, { size: 42, y: 64 });
  const at = moments();
  K.play(st.wrap, GHOSTCOW_MS, (t, dt) => {
    showNight(st, t);
    const x = K.lerp(470, 200, K.out(K.seg(t, 0, 1700)));
    const floatY = t < 3400 ? Math.sin(t / 300) * 6 - 20 : 0;
    const hop = hopping(t, 3600, 4200, 300, 14);
    K.tf(ghost, `translate(${x.toFixed(1)},${(GROUND + floatY - hop).toFixed(1)})`);
    if (t < 3400) K.tf(sheet, `rotate(${(Math.sin(t / 260) * 5).toFixed(1)} 0 30)`);
    const booing = within(t, 1900, 3300);
    boo?.setAttribute('opacity', booing ? '1' : '0');
    K.tf(mouth, booing ? 'translate(29,2) scale(1,2.2) translate(-29,-2)' : '');
    if (at(t, 3400)) {
      for (let i = 0; i < 22; i++) parts.add({ x: K.rnd(-20, 60), y: K.rnd(90, 250), vx: K.rnd(7, 11), vy: K.rnd(-0.5, 0.5), g: 0, drag: 1, kind: 'straw', color: '#dfe8ff', size: K.rnd(14, 26), rot: 0, vr: 0, vf: 0, flip: 0, life: 900, fade: 300 });
    }
    if (t >= 3400) {
      const off = K.seg(t, 3400, 4600);
      K.tf(sheet, `translate(${(220 * off).toFixed(1)},${(-200 * K.out(off)).toFixed(1)}) rotate(${(300 * off).toFixed(0)}) scale(${(1 - 0.7 * off).toFixed(2)})`);
      sheet?.setAttribute('opacity', (1 - K.seg(t, 4300, 4600)).toFixed(2));
    }
    cowWrap?.setAttribute('opacity', t >= 3400 ? '1' : '0');
    const chuckle = within(t, 4200, 5200) ? Math.sin(t / 60) * 6 : 0;
    K.tf(cow, `translate(-6,0)`);
    K.tf(head, `rotate(${chuckle.toFixed(1)} 40 -14)`);
    K.tf(eyes, within(t, 5600, 5900) || within(t, 4200, 5200) ? 'translate(0,-21) scale(1,0.15) translate(0,21)' : '');
    if (within(t, 4500, 4560)) parts.burst(6, 200, 170, { kind: 'star', colors: ['#ffd23f', '#fff1a8', '#c9a0ff'], power: 5 });
    if (t >= 4400) banner.update(t - 4400);
    parts.update(dt);
  });
};
