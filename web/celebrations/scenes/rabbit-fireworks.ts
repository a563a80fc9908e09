// "Rabbit Fireworks": at dusk a bunny launches eight glowing fireworks from his cottontail, hopping with
// each launch; the shells burst; then the banner pops in beside him. The fireworks are a small
// simulation of their own: rockets, stars (streaks) and smoke.
import { celebKit as K, type SceneFn } from '../kit/celeb-kit';
import { draw } from '../kit/random';
import { el } from '../kit/svg';
import { FIREWORK_KINDS, FIREWORK_LAUNCHES, type FireworkKind } from './firework-shells';
import { rabbitMarkup } from './rabbit-markup';

export const RABBIT_MS = 7800;
export const RABBIT_TEXT = 'GOOD JOB!';
export const BANNER_FROM = 4300;
const TAIL = { x: 267, y: 226 };

interface Rocket {
  kind: FireworkKind;
  x: number;
  y: number;
  vx: number;
  vy: number;
  trail: string[];
  head: SVGElement;
  line: SVGElement;
  age: number;
  climb: number;
}

export interface Star {
  x: number;
  y: number;
  vx: number;
  vy: number;
  colour: string;
  drag: number;
  gravity: number;
  life: number;
  age: number;
  trail: number;
  crackle: boolean;
  willow: boolean;
  el: SVGElement;
  flash: boolean;
}

interface Puff {
  x: number;
  y: number;
  vx: number;
  vy: number;
  r: number;
  age: number;
  el: SVGElement;
}

const hex = (c: string): number[] => [1, 3, 5].map((i) => parseInt(c.slice(i, i + 2), 16));

/** A star's colour at its age: white at birth, mixed towards the kind's colour over the first 180 ms. */
export function starColour(colour: string, age: number): string {
  const mix = K.clamp(age / 180);
  return '#' + hex(colour).map((v) => Math.round(255 + (v - 255) * mix).toString(16).padStart(2, '0')).join('');
}

/** A star's brightness at its age, with the flicker of its last 40 % of life. */
export function starBrightness(age: number, life: number, index: number): number {
  const p = age / life;
  const b = Math.max(0, 1 - p ** 1.6);
  return p > 0.6 ? b * (0.6 + 0.4 * Math.sin(age / 40 + index)) : b;
}

/** The bunny's pose at t given the time of the last launch (or −∞). */
export function bunnyPose(t: number, lastLaunch: number): { scale: number; hop: number; sx: number; sy: number; earsBack: boolean; grin: boolean; eyes: number } {
  const sinceLaunch = t - lastLaunch;
  let hop = Math.sin(K.seg(t, lastLaunch, lastLaunch + 260) * Math.PI) * 9;
  let eyes = 1;
  if (t >= 4300 && t <= 7000) {
    hop += Math.abs(Math.sin((t - 4300) / 220)) * 10;
    eyes = 0.3;
  }
  const squash = sinceLaunch >= 0 && sinceLaunch < 80;
  return { scale: K.back(K.seg(t, 0, 450)), hop, sx: squash ? 1.1 : 1, sy: squash ? 0.9 : 1, earsBack: sinceLaunch >= 0 && sinceLaunch < 300, grin: t >= 4200, eyes };
}

export const rabbitScene: SceneFn = (options = {}) => {
  const st = K.stage(rabbitMarkup());
  const sky = st.q('.sky');
  const night = st.q('.night');
  const tw = [...st.svg.querySelectorAll('.tw')];
  const smokeLayer = st.q('.smoke')!;
  const fwLayer = st.q('.fw')!;
  const bun = st.q('.bun');
  const bunIn = st.q('.bunIn');
  const earF = st.q('.earF');
  const earB = st.q('.earB');
  const eye = st.q('.eye');
  const mouth = st.q('.mouth');
  const teeth = st.q('.teeth');
  const banner = K.words(st.q('.parts')!, options.text ?? RABBIT_TEXT, { size: 48, x: 165, y: 158, fill: '#ffd23f', stroke: '#5a2a0a' });
  const rockets: Rocket[] = [];
  const stars: Star[] = [];
  const smoke: Puff[] = [];
  let launched = 0;
  let lastLaunch = -1e9;

  const puff = (x: number, y: number, vx: number, vy: number, r: number, fill: string, opacity: number): void => {
    smoke.push({ x, y, vx, vy, r, age: 0, el: el('circle', { cx: x.toFixed(1), cy: y.toFixed(1), r: r.toFixed(1), fill, opacity }, smokeLayer) });
  };
  const addStar = (s: Omit<Star, 'el' | 'age' | 'flash'>, width: number): void => {
    stars.push({ ...s, age: 0, flash: false, el: el('line', { 'stroke-width': width, 'stroke-linecap': 'round' }, fwLayer) });
  };
  const launch = (kind: FireworkKind, angle: number): void => {
    const a = (angle * Math.PI) / 180;
    const speed = K.rnd(6.4, 7);
    rockets.push({
      kind, x: TAIL.x, y: TAIL.y, vx: Math.cos(a) * speed, vy: -Math.sin(a) * speed, trail: [], age: 0, climb: K.rnd(560, 680),
      line: el('polyline', { fill: 'none', stroke: '#ffe8b0', 'stroke-width': 2, 'stroke-linecap': 'round', opacity: 0.9 }, fwLayer),
      head: el('circle', { r: 2.2, fill: '#fff' }, fwLayer),
    });
    for (let i = 0; i < 4; i++) puff(TAIL.x - K.rnd(0, 8), TAIL.y + K.rnd(-4, 4), K.rnd(-1.2, -0.3), K.rnd(-0.6, 0.1), K.rnd(3, 6), '#d6d2dc', 0.6);
  };
  const burst = (r: Rocket): void => {
    const shell = FIREWORK_KINDS[r.kind];
    stars.push({ x: r.x, y: r.y, vx: 0, vy: 0, colour: '#fff', drag: 1, gravity: 0, life: 160, age: 0, trail: 0, crackle: false, willow: false, flash: true,
      el: el('circle', { cx: r.x.toFixed(1), cy: r.y.toFixed(1), r: 22, fill: '#fff', opacity: 0.9 }, fwLayer) });
    for (let i = 0; i < shell.stars; i++) {
      const theta = draw() * Math.PI * 2;
      const z = K.rnd(-1, 1);
      const f = Math.sqrt(1 - z * z);
      const v = shell.speed * 1.45 * K.rnd(0.8, 1.05) * (r.kind === 'chrys' ? 1.1 : 1);
      addStar({ x: r.x, y: r.y, vx: Math.cos(theta) * f * v, vy: Math.sin(theta) * f * v, colour: shell.colour, drag: shell.drag, gravity: shell.gravity,
        life: shell.life * K.rnd(0.85, 1.1), trail: shell.trail, crackle: r.kind === 'crackle', willow: r.kind === 'willow' }, 1.8);
    }
    for (let i = 0; i < 3; i++) puff(r.x + K.rnd(-10, 10), r.y + K.rnd(-10, 10), K.rnd(-0.2, 0.2), K.rnd(-0.1, 0.1), K.rnd(12, 18), '#9a95b0', 0.25);
  };

  K.play(st.wrap, RABBIT_MS, (t, dt) => {
    const k = dt / 16;
    const fadeIn = K.seg(t, 0, 500).toFixed(2);
    sky?.setAttribute('opacity', fadeIn);
    night?.setAttribute('opacity', fadeIn);
    tw.forEach((s, i) => s.setAttribute('opacity', (0.3 + 0.7 * Math.abs(Math.sin(t / 380 + i))).toFixed(2)));
    while (launched < FIREWORK_LAUNCHES.length && FIREWORK_LAUNCHES[launched]!.at <= t) {
      const l = FIREWORK_LAUNCHES[launched++]!;
      launch(l.kind, l.angle);
      lastLaunch = t;
    }
    const pose = bunnyPose(t, lastLaunch);
    K.tf(bun, `translate(300,${(222 - pose.hop).toFixed(1)}) scale(${pose.scale.toFixed(3)})`);
    K.tf(bunIn, `scale(${pose.sx},${pose.sy})`);
    K.tf(earF, `rotate(${pose.earsBack ? -14 : (Math.sin(t / 300) * 3).toFixed(1)} 20 -18)`);
    K.tf(earB, `rotate(${pose.earsBack ? -18 : (Math.sin(t / 340) * 4).toFixed(1)} 10 -16)`);
    K.tf(eye, pose.eyes < 1 ? 'translate(0,-13) scale(1,0.3) translate(0,13)' : '');
    if (pose.grin) {
      teeth?.setAttribute('opacity', '1');
      mouth?.setAttribute('d', 'M29 -4 q5 6 11 -1');
    }
    for (let i = rockets.length - 1; i >= 0; i--) {
      const r = rockets[i]!;
      r.age += dt;
      r.vy += 0.1 * k;
      r.vx *= 0.992;
      r.x += r.vx * k;
      r.y += r.vy * k;
      r.trail.push(`${r.x.toFixed(1)},${r.y.toFixed(1)}`);
      if (r.trail.length > 9) r.trail.shift();
      r.line.setAttribute('points', r.trail.join(' '));
      r.head.setAttribute('cx', r.x.toFixed(1));
      r.head.setAttribute('cy', r.y.toFixed(1));
      if (draw() < 0.6) {
        addStar({ x: r.x, y: r.y, vx: K.rnd(-0.6, 0.6), vy: K.rnd(0, 1), colour: '#ffcf70', drag: 0.96, gravity: 0.05, life: 300, trail: 0.3, crackle: false, willow: false }, 1.2);
      }
      if (r.age > r.climb) {
        burst(r);
        r.line.remove();
        r.head.remove();
        rockets.splice(i, 1);
      }
    }
    for (let i = stars.length - 1; i >= 0; i--) {
      const s = stars[i]!;
      s.age += dt;
      if (s.flash) {
        if (s.age > 160) {
          s.el.remove();
          stars.splice(i, 1);
        } else {
          s.el.setAttribute('r', Math.max(0, 22 - s.age / 8).toFixed(1));
          s.el.setAttribute('opacity', Math.max(0, 0.9 - s.age / 150).toFixed(2));
        }
        continue;
      }
      const dk = s.drag ** k;
      s.vx *= dk;
      s.vy = s.vy * dk + s.gravity * k + (s.willow ? 0.02 * k : 0);
      s.x += s.vx * k;
      s.y += s.vy * k;
      if (s.age > s.life) {
        s.el.remove();
        stars.splice(i, 1);
        continue;
      }
      const p = s.age / s.life;
      const colour = s.crackle && p > 0.45 && draw() < 0.12 ? '#ffffff' : starColour(s.colour, s.age);
      const len = 1 + 4 * s.trail;
      s.el.setAttribute('x1', (s.x - s.vx * len).toFixed(1));
      s.el.setAttribute('y1', (s.y - s.vy * len).toFixed(1));
      s.el.setAttribute('x2', s.x.toFixed(1));
      s.el.setAttribute('y2', s.y.toFixed(1));
      s.el.setAttribute('stroke', colour);
      s.el.setAttribute('opacity', starBrightness(s.age, s.life, i).toFixed(2));
    }
    for (let i = smoke.length - 1; i >= 0; i--) {
      const s = smoke[i]!;
      s.age += dt;
      s.x += s.vx * k;
      s.y += s.vy * k - 0.05 * k;
      if (s.age > 1600) {
        s.el.remove();
        smoke.splice(i, 1);
        continue;
      }
      s.el.setAttribute('cx', s.x.toFixed(1));
      s.el.setAttribute('cy', s.y.toFixed(1));
      s.el.setAttribute('r', (s.r + s.age / 110).toFixed(1));
      s.el.setAttribute('opacity', Math.max(0, (s.r > 10 ? 0.18 : 0.55) * (1 - s.age / 1400)).toFixed(2));
    }
    if (t >= BANNER_FROM) banner.update(t - BANNER_FROM);
  });
};
