// "Scarecrow High-Five": the scarecrow comes to life in a swaying corn field, a crow lands on one arm
// and hops to his raised glove for a high five, and corn kernels fly into the banner.
import { celebKit as K, type SceneFn } from '../kit/celeb-kit';
import { moments } from '../pieces/beats';
import { blinkAt } from '../pieces/motion';
import { grassGround } from '../pieces/farm-ground';

export const SCARECROW_MS = 7400;
export const SCARECROW_TEXT = 'HIGH FIVE!';
const BODY = { x: 200, y: 170 };
/** The raised glove (left arm up) and the resting glove of the other arm, in drawing units. */
const GLOVE_UP = { x: 150, y: 110 };
const ARM_R = { x: 262, y: 168 };
const KERNEL_COLOURS = ['#ffd23f', '#f5b700', '#ffe680'];

const stalk = (x: number, h: number): string =>
  `<g class="stalk" data-x="${x}"><path d="M${x} 266 q-4 ${-h / 2} 2 ${-h}" stroke="#7a9a3a" stroke-width="4" fill="none"/>` +
  `<path d="M${x} ${266 - h * 0.4} q-18 -6 -24 4 M${x + 1} ${266 - h * 0.6} q18 -8 24 2" stroke="#8fb04a" stroke-width="3" fill="none"/>` +
  `<ellipse cx="${x + 6}" cy="${266 - h * 0.55}" rx="4" ry="10" fill="#f2c94c"/></g>`;

const SCARECROW =
  `<g class="crow-body"><line x1="${BODY.x}" y1="150" x2="${BODY.x}" y2="268" stroke="#7a4a1e" stroke-width="7"/>` +
  `<g class="armL"><path d="M${BODY.x - 10} 158 L${BODY.x - 62} 168" stroke="#4a78b8" stroke-width="14" stroke-linecap="round"/><circle cx="${BODY.x - 66}" cy="168" r="8" fill="#f2c94c"/></g>` +
  `<g class="armR"><path d="M${BODY.x + 10} 158 L${ARM_R.x} ${ARM_R.y}" stroke="#4a78b8" stroke-width="14" stroke-linecap="round"/><path d="M${ARM_R.x + 4} ${ARM_R.y - 4} l8 -4 M${ARM_R.x + 4} ${ARM_R.y} l9 0 M${ARM_R.x + 4} ${ARM_R.y + 4} l8 4" stroke="#e8c25a" stroke-width="2"/></g>` +
  `<path d="M${BODY.x - 24} 150 h48 l6 56 h-60 z" fill="#c0392b"/><path d="M${BODY.x - 24} 170 h54 M${BODY.x - 26} 190 h58 M${BODY.x - 8} 150 v56 M${BODY.x + 10} 150 v56" stroke="#7a1e18" stroke-width="1.5"/>` +
  `<path d="M${BODY.x - 18} 206 l-4 12 M${BODY.x} 206 v12 M${BODY.x + 18} 206 l4 12" stroke="#e8c25a" stroke-width="3"/>` +
  `<circle cx="${BODY.x}" cy="128" r="22" fill="#e8c98a" stroke="#a0742c" stroke-width="2"/>` +
  `<g class="eyes"><path d="M${BODY.x - 11} 122 l6 6 M${BODY.x - 5} 122 l-6 6 M${BODY.x + 5} 122 l6 6 M${BODY.x + 11} 122 l-6 6" stroke="#333" stroke-width="2"/></g>` +
  `<path d="M${BODY.x - 10} 138 q10 8 20 0" stroke="#333" stroke-width="2" fill="none"/>` +
  `<path d="M${BODY.x - 36} 112 h72 l-8 -6 h-14 l-4 -22 h-24 l-4 22 h-14 z" fill="#8a5a2a" stroke="#5a3a1a" stroke-width="2"/></g>`;

const CROW =
  `<g class="crow"><g class="crowIn"><ellipse cx="0" cy="0" rx="14" ry="9" fill="#222"/><circle cx="11" cy="-7" r="7" fill="#222"/>` +
  `<path d="M17 -8 l8 2 l-8 3 z" fill="#f2a93b"/><circle cx="13" cy="-9" r="1.5" fill="#fff"/><path d="M-12 0 l-10 -4 l2 8 z" fill="#222"/>` +
  `<g class="cwing"><path d="M-4 -2 q-6 -18 10 -14 q-2 8 -10 14 z" fill="#333"/></g></g></g>`;

export const scarecrowScene: SceneFn = (options = {}) => {
  const text = options.text ?? SCARECROW_TEXT;
  const stalks = [40, 78, 112, 292, 326, 362].map((x, i) => stalk(x, 110 + (i % 3) * 16)).join('');
  const st = K.stage(
    `<rect x="2" y="18" width="396" height="280" rx="24" fill="#fbe3b8"/>${grassGround(258, '#c9a55a', '#a8843a')}${stalks}` +
      `<g class="scare">${SCARECROW}</g>${CROW}<g class="parts"></g><g class="w" data-text=""></g>`,
  );
  st.q('.w')!.setAttribute('data-text', text);
  const scare = st.q('.scare');
  const armL = st.q('.armL');
  const armR = st.q('.armR');
  const eyes = st.q('.eyes');
  const crow = st.q('.crow');
  const crowWing = st.q('.cwing');
  const stalkNodes = [...st.svg.querySelectorAll('.stalk')];
  const parts = K.particles(st.q('.parts')!);
  const spell = K.particles(st.q('.w')!);
  const points = K.textPoints(text, { size: 46, step: 4.6, x: 200, y: 50 });
  const at = moments();
  K.play(st.wrap, SCARECROW_MS, (t, dt) => {
    stalkNodes.forEach((s, i) => K.tf(s, `rotate(${(Math.sin(t / 500 + i) * 3).toFixed(1)} ${s.getAttribute('data-x')} 266)`));
    const shake = t > 500 && t < 1300 ? Math.sin(t / 30) * 5 * (1 - K.seg(t, 500, 1300)) : 0;
    K.tf(scare, `rotate(${shake.toFixed(1)} ${BODY.x} 268)`);
    blinkAt(eyes, t, [950, 4600], 125);
    if (at(t, 520)) parts.burst(26, BODY.x, 170, { kind: 'straw', colors: ['#e8c25a', '#d9a83a', '#f2d98a'], power: 5, size: 12 });
    // His left arm goes up for the high five; the crow's arm dips under her and rises as she leaves.
    const up = K.back(K.seg(t, 1300, 1800));
    K.tf(armL, `rotate(${(62 * up).toFixed(1)} ${BODY.x - 10} 158)`);
    const dip = t >= 2300 && t < 2650 ? Math.sin(K.seg(t, 2300, 2650) * Math.PI) * 12 : 0;
    K.tf(armR, `rotate(${dip.toFixed(1)} ${BODY.x + 10} 158)`);
    if (at(t, 2300)) parts.burst(4, ARM_R.x, ARM_R.y, { kind: 'kernel', colors: KERNEL_COLOURS, power: 1.5, size: 7, ground: 262 });
    let cx: number;
    let cy: number;
    if (t < 2300) {
      const p = K.out(K.seg(t, 1400, 2300));
      cx = K.lerp(440, ARM_R.x, p);
      cy = K.lerp(40, ARM_R.y - 16, p) - Math.sin(p * Math.PI) * 20;
    } else if (t < 2650) {
      cx = ARM_R.x;
      cy = ARM_R.y - 16 + dip;
    } else {
      const p = K.ease(K.seg(t, 2650, 3150));
      cx = K.lerp(ARM_R.x, GLOVE_UP.x + 4, p);
      cy = K.lerp(ARM_R.y - 16, GLOVE_UP.y - 14, p) - Math.sin(p * Math.PI) * 50;
    }
    K.tf(crow, `translate(${cx.toFixed(1)},${cy.toFixed(1)}) scale(-1,1)`);
    const flying = t < 2300 || (t > 2650 && t < 3150) || t >= 3150;
    K.tf(crowWing, `rotate(${flying ? (Math.sin(t / 50) * 40).toFixed(1) : '0'} 0 -2)`);
    if (at(t, 3150)) {
      parts.burst(12, GLOVE_UP.x, GLOVE_UP.y - 10, { kind: 'star', colors: ['#ffd23f', '#fff1a8'], power: 5 });
      parts.burst(30, GLOVE_UP.x, GLOVE_UP.y, { kind: 'kernel', colors: KERNEL_COLOURS, power: 6, size: 7, ground: 262 });
      points.forEach((pt) =>
        spell.add({
          x: GLOVE_UP.x + K.rnd(-20, 20),
          y: GLOVE_UP.y + K.rnd(-10, 10),
          vx: K.rnd(-3, 3),
          vy: K.rnd(-5, -2),
          g: 0.05,
          kind: 'kernel',
          color: K.pick(KERNEL_COLOURS),
          size: 5,
          life: 9999,
          fade: 1,
          target: { t0: K.rnd(380, 620), dur: K.rnd(650, 1000), x: pt.x, y: pt.y, arc: K.rnd(0, 30), rot: K.rnd(-20, 20) },
        }),
      );
    }
    parts.update(dt);
    spell.update(dt);
  });
};
