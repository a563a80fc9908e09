// "Cow Over the Moon": she runs up, crouches, leaps over the crescent moon trailing stars, lands,
// waves, and the stars she throws up fly together into the banner.
import { celebKit as K, type SceneFn } from '../kit/celeb-kit';
import type { Particle } from '../kit/particles';
import { starField } from '../pieces/night-sky';

export const COW_MS = 7000;
export const COW_TEXT = 'SUPER STAR!';
const GROUND = 232;
const LEG_HIPS = [-26, 20, -14, 30];
const TRAIL_COLOURS = ['#fff1a8', '#ffd23f', '#ffffff', '#9ad8ff'];
const SPELL_COLOURS = ['#fff1a8', '#ffd23f', '#ffe680'];

function cowMarkup(): string {
  const legs = LEG_HIPS.map(
    (x, i) =>
      `<g class="leg${i === 3 ? ' front' : ''}" data-hip="${x}"><rect x="${x - 4}" y="12" width="8" height="22" rx="3" fill="#f4f4f4" stroke="#333" stroke-width="1.2"/>` +
      `<rect x="${x - 4}" y="29" width="8" height="5" rx="1.5" fill="#333"/></g>`,
  ).join('');
  return (
    `<g class="cow"><g class="cowIn">` +
    `<g class="tail"><path d="M-37 -6 q-12 4 -12 20" stroke="#333" stroke-width="2.5" fill="none"/><path d="M-52 12 q3 -4 6 0 q-1 6 -3 7 q-3 -2 -3 -7 z" fill="#222"/></g>` +
    legs +
    `<rect x="-38" y="-20" width="76" height="40" rx="18" fill="#fff" stroke="#333" stroke-width="1.5"/>` +
    `<g clip-path="url(#bcCowClip)"><path d="M-30 -22 q14 6 6 22 q-14 4 -18 -10 z M6 -22 q16 2 12 16 q-10 4 -16 -4 z M-8 6 q10 -2 14 16 h-18 z" fill="#222"/></g>` +
    `<ellipse cx="8" cy="20" rx="9" ry="5" fill="#f4a7b9"/>` +
    `<g class="head"><path d="M37 -30 q-4 -8 -1 -12 M53 -30 q4 -8 1 -12" stroke="#d9c28a" stroke-width="3.5" fill="none" stroke-linecap="round"/>` +
    `<ellipse cx="31" cy="-22" rx="7" ry="4" fill="#fff" stroke="#333" stroke-width="1.2" transform="rotate(-25 31 -22)"/>` +
    `<ellipse cx="45" cy="-18" rx="13" ry="13" fill="#fff" stroke="#333" stroke-width="1.5"/>` +
    `<ellipse cx="50" cy="-9" rx="10" ry="7" fill="#f4a7b9" stroke="#c97a8c" stroke-width="1"/><circle cx="47" cy="-9" r="1.3" fill="#8a3a52"/><circle cx="53" cy="-9" r="1.3" fill="#8a3a52"/>` +
    `<circle class="eye" cx="46" cy="-22" r="2.4" fill="#222"/></g>` +
    `</g></g>`
  );
}

export function cowMarkupAll(): string {
  return (
    `<defs><linearGradient id="bcSky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#101c40"/><stop offset="1" stop-color="#2f4583"/></linearGradient>` +
    `<mask id="bcMoon"><rect x="-100" y="-100" width="600" height="500" fill="#fff"/><circle cx="222" cy="128" r="50" fill="#000"/></mask>` +
    `<filter id="bcGlow" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="6"/></filter>` +
    `<clipPath id="bcCowClip"><rect x="-38" y="-20" width="76" height="40" rx="18"/></clipPath></defs>` +
    `<rect class="sky" x="2" y="18" width="396" height="280" rx="24" fill="url(#bcSky)" opacity="0"/>` +
    `<g class="night" opacity="0">${starField(26, 30, 200, 0.8, 2)}` +
    `<circle cx="200" cy="140" r="58" fill="#fff1a8" opacity="0.35" filter="url(#bcGlow)" mask="url(#bcMoon)"/>` +
    `<circle cx="200" cy="140" r="55" fill="#fff1a8" mask="url(#bcMoon)"/>` +
    `<path d="M2 262 q100 -40 200 -8 t196 -6 v40 a24 24 0 0 1 -24 8 h-348 a24 24 0 0 1 -24 -24 z" fill="#2f5d3a"/>` +
    `<path d="M2 276 q120 -30 230 -4 t166 2 v2 a24 24 0 0 1 -24 22 h-348 a24 24 0 0 1 -24 -22 z" fill="#3c7348"/></g>` +
    `<g class="parts"></g>${cowMarkup()}<g class="spell"></g>`
  );
}

/** The cow's pose at t: where she stands, her turn, squash and stretch, and her legs. */
export interface CowPose {
  x: number;
  y: number;
  rot: number;
  sx: number;
  sy: number;
  /** The inner group's drop, keeping her feet on the ground in the crouch. */
  drop: number;
  legs: number[];
}

export function cowPose(t: number): CowPose {
  const swing = (a: number): number[] => LEG_HIPS.map((_, i) => (i % 2 === 0 ? a : -a));
  if (t < 1500) {
    return { x: K.lerp(-70, 82, t / 1500), y: GROUND - Math.abs(Math.sin(t / 110)) * 3, rot: 0, sx: 1, sy: 1, drop: 0, legs: swing(Math.sin(t / 110) * 26) };
  }
  if (t < 1900) {
    const o = K.out(K.seg(t, 1500, 1900));
    const sy = 1 - 0.16 * o;
    return { x: 82, y: GROUND + 4 * o, rot: 0, sx: 1 + 0.1 * o, sy, drop: 36 * (1 - sy), legs: swing(0) };
  }
  if (t < 3100) {
    const p = K.seg(t, 1900, 3100);
    return { x: K.lerp(82, 320, p), y: GROUND - Math.sin(p * Math.PI) * 190, rot: K.lerp(-18, 18, p), sx: 0.95, sy: 1.06, drop: 0, legs: swing(30) };
  }
  const p = K.seg(t, 3100, 3350);
  const sy = p < 1 ? 1 - 0.14 * Math.sin(p * Math.PI) : 1;
  const sx = p < 1 ? 1 + 0.08 * Math.sin(p * Math.PI) : 1;
  const legs = swing(0);
  if (t >= 3350 && t < 5600) legs[3] = -120 * Math.sin((((t - 3350) % 700) / 700) * Math.PI);
  return { x: 320, y: GROUND, rot: 0, sx, sy, drop: 0, legs };
}

export const cowScene: SceneFn = (options = {}) => {
  const text = options.text ?? COW_TEXT;
  const st = K.stage(cowMarkupAll());
  const sky = st.q('.sky');
  const night = st.q('.night');
  const stars = [...st.svg.querySelectorAll('.tw')];
  const cow = st.q('.cow');
  const inner = st.q('.cowIn');
  const tail = st.q('.tail');
  const legs = [...st.svg.querySelectorAll('.leg')];
  const trail = K.particles(st.q('.parts')!);
  const spell = K.particles(st.q('.spell')!);
  const points = K.textPoints(text, { size: 46, step: 5, x: 200, y: 52 });
  let landed = false;
  let spellStars: Particle[] = [];
  K.play(st.wrap, COW_MS, (t, dt) => {
    const fadeIn = K.seg(t, 0, 500).toFixed(2);
    sky?.setAttribute('opacity', fadeIn);
    night?.setAttribute('opacity', fadeIn);
    stars.forEach((s, i) => s.setAttribute('opacity', (0.4 + 0.6 * Math.abs(Math.sin(t / 400 + i))).toFixed(2)));
    const pose = cowPose(t);
    K.tf(cow, `translate(${pose.x.toFixed(1)},${pose.y.toFixed(1)}) rotate(${pose.rot.toFixed(1)})`);
    K.tf(inner, `translate(0,${pose.drop.toFixed(1)}) scale(${pose.sx.toFixed(3)},${pose.sy.toFixed(3)})`);
    legs.forEach((leg, i) => K.tf(leg, `rotate(${pose.legs[i]!.toFixed(1)} ${LEG_HIPS[i]} 12)`));
    K.tf(tail, `rotate(${(Math.sin(t / 150) * 12).toFixed(1)} -37 -6)`);
    if (t >= 1900 && t < 3100) {
      for (let i = 0; i < 2; i++) {
        trail.add({
          x: pose.x - 30 + K.rnd(-6, 6), y: pose.y + K.rnd(-6, 10), vx: K.rnd(-0.6, 0.2), vy: K.rnd(-0.3, 0.6), g: 0.02,
          kind: 'star', size: K.rnd(5, 10), color: K.pick(TRAIL_COLOURS), life: K.rnd(700, 1200), fade: 500,
        });
      }
    }
    if (t >= 3100 && !landed) {
      landed = true;
      spellStars = points.map((pt) =>
        spell.add({
          x: 320 + K.rnd(-30, 30), y: 210 + K.rnd(-20, 10), vx: K.rnd(-3, 3), vy: K.rnd(-6, -2), g: 0.05, kind: 'star', size: 7,
          color: K.pick(SPELL_COLOURS), vr: K.rnd(-8, 8), life: 9999, fade: 1,
          target: { t0: K.rnd(150, 450), dur: K.rnd(700, 1100), x: pt.x, y: pt.y, arc: K.rnd(0, 40) },
        }),
      );
    }
    trail.update(dt);
    spell.update(dt);
    spellStars.forEach((p, i) => {
      if (p.target && p.age >= p.target.t0 + p.target.dur) p.el.setAttribute('opacity', (0.65 + 0.35 * Math.abs(Math.sin(t / 180 + i))).toFixed(2));
    });
  });
};
