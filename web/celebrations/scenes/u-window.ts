// "Window Box Herbs": herbs sprout in the two window boxes, a cat rises behind them, sniffs the basil,
// squints... ACHOO! and leaves fly; the cat drops out of sight.
import { celebKit as K, type SceneFn } from '../kit/celeb-kit';
import { floatingWord, moments, within } from '../pieces/beats';
import { bannerWords } from '../pieces/motion';

export const UWINDOW_MS = 7400;
export const UWINDOW_TEXT = 'HERB-ULOUS!';
/** The eight herbs' x (two boxes of four) and their sprouting moments: one every 200 ms from 300. */
export const HERBS = [110, 130, 150, 170, 230, 250, 270, 290];
export const herbStart = (k: number): number => 300 + 200 * k;
const SILL = 214;
const LEAFY = ['#3c8a3a', '#5aa34a', '#6ab85a', '#4a9a3c'];

export const uWindowScene: SceneFn = (options = {}) => {
  const text = options.text ?? UWINDOW_TEXT;
  const herbs = HERBS.map(
    (x, k) =>
      `<g class="herb" transform="translate(${x},${SILL})"><g class="sprout${k}"><path d="M0 0 v-22" stroke="#3c8a3a" stroke-width="2"/>` +
      `<ellipse cx="-5" cy="-16" rx="5" ry="3" fill="${LEAFY[k % 4]}"/><ellipse cx="5" cy="-20" rx="5" ry="3" fill="${LEAFY[(k + 1) % 4]}"/><ellipse cx="0" cy="-26" rx="4" ry="4" fill="${LEAFY[(k + 2) % 4]}"/></g></g>`,
  ).join('');
  const cat =
    `<g class="cat"><path d="M-26 -20 l6 -22 l14 14 z M26 -20 l-6 -22 l-14 14 z" fill="#f28c28"/><ellipse cx="0" cy="0" rx="30" ry="26" fill="#f5a04a"/><ellipse cx="0" cy="40" rx="34" ry="24" fill="#f5a04a"/>` +
    `<g class="eyes"><ellipse cx="-11" cy="-4" rx="4" ry="5" fill="#2a6a2a"/><ellipse cx="11" cy="-4" rx="4" ry="5" fill="#2a6a2a"/></g>` +
    `<g class="squint" opacity="0"><path d="M-16 -4 l10 -3 l-10 -3 M16 -4 l-10 -3 l10 -3" stroke="#333" stroke-width="2" fill="none"/></g>` +
    `<path d="M-3 6 h6 l-3 4 z" fill="#e88aa0"/><path d="M0 10 q-5 5 -10 2 M0 10 q5 5 10 2 M-14 8 h-16 M14 8 h16" stroke="#333" stroke-width="1.2" fill="none"/></g>`;
  const st = K.stage(
    `<rect x="2" y="18" width="396" height="280" rx="24" fill="#e8d9c4"/><rect x="84" y="70" width="232" height="146" fill="#4a6a8a" stroke="#f4efe6" stroke-width="8"/>` +
      `<clipPath id="bcWin"><rect x="88" y="74" width="224" height="138"/></clipPath><g clip-path="url(#bcWin)"><g class="catAt">${cat}</g></g>` +
      `<path d="M200 70 v146" stroke="#f4efe6" stroke-width="6"/>${herbs}` +
      `<rect x="96" y="${SILL}" width="90" height="24" rx="3" fill="#6a9a3a" stroke="#4a6a2a" stroke-width="2"/><rect x="214" y="${SILL}" width="90" height="24" rx="3" fill="#6a9a3a" stroke="#4a6a2a" stroke-width="2"/>` +
      `<g class="parts"></g>`,
  );
  const sprouts = HERBS.map((_, k) => st.q(`.sprout${k}`));
  const catAt = st.q('.catAt');
  const eyes = st.q('.cat .eyes');
  const squint = st.q('.cat .squint');
  const parts = K.particles(st.q('.parts')!);
  const banner = bannerWords(st, text, { size: 48, y: 62 });
  const at = moments();
  K.play(st.wrap, UWINDOW_MS, (t, dt) => {
    sprouts.forEach((s, k) => K.tf(s, `scale(${Math.max(0, K.elastic(K.seg(t, herbStart(k), herbStart(k) + 700))).toFixed(3)})`));
    const rise = K.back(K.seg(t, 2200, 2700)) * (1 - K.inn(K.seg(t, 4800, 5300)));
    const sniff = within(t, 2900, 3800) ? Math.sin(t / 50) * 2 : 0;
    const sneeze = within(t, 3800, 4100) ? -10 * Math.sin(K.seg(t, 3800, 4100) * Math.PI) : 0;
    K.tf(catAt, `translate(${(150 + sniff).toFixed(1)},${(K.lerp(270, 180, rise) + sneeze).toFixed(1)})`);
    const squinting = within(t, 3500, 3900);
    eyes?.setAttribute('opacity', squinting ? '0' : '1');
    squint?.setAttribute('opacity', squinting ? '1' : '0');
    if (at(t, 3800)) {
      floatingWord(parts, 'ACHOO!', 150, 140, '#b5179e', 22, 1300, 0.3);
      parts.burst(14, 140, SILL - 10, { kind: 'confetti', colors: LEAFY, power: 5, spread: 2.4 });
    }
    if (t >= 4300) banner.update(t - 4300);
    parts.update(dt);
  });
};
