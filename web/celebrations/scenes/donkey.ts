// "Donkey Fanfare": a donkey walks in, raises a trumpet and blows a fanfare; his ears shoot straight
// up, stars fly from the bell and notes follow.
import { celebKit as K, type SceneFn } from '../kit/celeb-kit';
import { chance, moments } from '../pieces/beats';
import { bannerWords, blinkAt, groundShadow, swingLegs } from '../pieces/motion';

export const DONKEY_MS = 7400;
export const DONKEY_TEXT = 'TA-DAAA!';
const GROUND = 262;
const STAND_X = 150;

const DONKEY =
  `<g class="dkIn"><path d="M-36 -8 q-12 4 -10 22" stroke="#6a6a72" stroke-width="4" fill="none"/><path d="M-48 12 l4 8 l3 -8 z" fill="#333"/>` +
  [-24, -12, 16, 28].map((x, i) => `<g class="dl${i}"><rect x="${x - 4}" y="6" width="8" height="30" rx="3" fill="#8a8a94"/><rect x="${x - 4}" y="32" width="8" height="5" fill="#333"/></g>`).join('') +
  `<ellipse cx="0" cy="0" rx="40" ry="19" fill="#9a9aa4" stroke="#6a6a72" stroke-width="1.5"/><ellipse cx="0" cy="8" rx="26" ry="9" fill="#d8d8de"/>` +
  `<g class="dhead"><path d="M26 -8 L36 -36 L52 -32 L42 -2 z" fill="#9a9aa4" stroke="#6a6a72" stroke-width="1.5"/>` +
  `<g class="earL"><ellipse cx="40" cy="-58" rx="5" ry="16" fill="#9a9aa4" stroke="#6a6a72"/><ellipse cx="40" cy="-58" rx="2.5" ry="11" fill="#e8b4c0"/></g>` +
  `<g class="earR"><ellipse cx="50" cy="-58" rx="5" ry="16" fill="#8a8a94" stroke="#6a6a72"/></g>` +
  `<ellipse cx="50" cy="-34" rx="16" ry="12" fill="#9a9aa4" stroke="#6a6a72" stroke-width="1.5"/><ellipse cx="60" cy="-28" rx="9" ry="8" fill="#d8d8de"/>` +
  `<g class="deye"><circle cx="48" cy="-38" r="2.4" fill="#222"/></g>` +
  `<g class="trumpet"><path d="M64 -28 h34" stroke="#e0a020" stroke-width="4"/><path d="M96 -28 l16 -12 v24 z" fill="#ffd23f" stroke="#b07a10" stroke-width="1.5"/>` +
  `<rect x="76" y="-34" width="10" height="6" rx="1" fill="#e0a020"/></g></g></g>`;

export const donkeyScene: SceneFn = (options = {}) => {
  const text = options.text ?? DONKEY_TEXT;
  const st = K.stage(`${groundShadow(GROUND + 4)}<g class="donkey">${DONKEY}</g><g class="parts"></g>`);
  const donkey = st.q('.donkey');
  const head = st.q('.dhead');
  const trumpet = st.q('.trumpet');
  const [earL, earR] = [st.q('.earL'), st.q('.earR')];
  const eye = st.q('.deye');
  const parts = K.particles(st.q('.parts')!);
  const banner = bannerWords(st, text, { size: 54, x: 230, y: 64, stagger: 90 });
  const at = moments();
  K.play(st.wrap, DONKEY_MS, (t, dt) => {
    const x = K.lerp(-60, STAND_X, K.out(K.seg(t, 0, 900)));
    K.tf(donkey, `translate(${x.toFixed(1)},${GROUND - 37})`);
    if (t < 900) swingLegs(st, ['.dl0', '.dl1', '.dl2', '.dl3'], t, 70, 24);
    const raise = K.ease(K.seg(t, 1000, 1400));
    trumpet?.setAttribute('opacity', raise > 0 ? '1' : '0');
    K.tf(trumpet, `translate(64,-28) scale(${raise.toFixed(3)}) translate(-64,28)`);
    const blow = K.ease(K.seg(t, 1500, 1700)) * (t < 2300 ? 1 : 1 - K.seg(t, 2300, 2700));
    K.tf(head, `rotate(${(-14 * blow).toFixed(1)} 30 -6)`);
    // Ears droop sideways until the fanfare shoots them straight up; they twitch until 4500.
    const up = K.back(K.seg(t, 1500, 1900));
    const twitch = t >= 2300 && t < 4500 ? Math.sin(t / 70) * 6 : 0;
    K.tf(earL, `rotate(${(-70 * (1 - up) + twitch).toFixed(1)} 40 -44)`);
    K.tf(earR, `rotate(${(60 * (1 - up) - twitch).toFixed(1)} 50 -44)`);
    blinkAt(eye, t, [1200, 5200], -38);
    const bell = { x: x + 112, y: GROUND - 37 - 28 - 20 * blow };
    if (at(t, 2300)) parts.burst(18, bell.x, bell.y, { kind: 'star', colors: ['#ffd23f', '#fff1a8'], power: 5, dir: -0.5, spread: 1.6 });
    if (t >= 2300 && t < 4300 && chance(0.35)) parts.add({ x: bell.x, y: bell.y, vx: K.rnd(0.4, 1.6), vy: K.rnd(-1.6, -0.6), g: 0, kind: K.pick(['♪', '♫']), color: K.pick(['#3b82c4', '#b5179e']), size: 15, rot: 0, vr: 0, life: 1100 });
    if (t >= 2400) banner.update(t - 2400);
    parts.update(dt);
  });
};
