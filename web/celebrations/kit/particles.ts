// A small particle system: confetti, stars, kernels and the like, falling, spinning, or flying to a target.
import { clamp, lerp, out, seg } from './easing';
import { pick, rnd, draw } from './random';
import { HEART, STAR } from './shapes';
import { COLORS, SYMBOL_FONT } from './style';
import { d1, el, tf } from './svg';

export interface ParticleTarget {
  t0: number;
  dur: number;
  x: number;
  y: number;
  arc?: number;
  rot?: number;
}

export interface Particle {
  x: number;
  y: number;
  vx: number;
  vy: number;
  g: number;
  rot: number;
  vr: number;
  flip: number;
  vf: number;
  life: number;
  age: number;
  fade: number;
  drag: number;
  sway: number;
  target: ParticleTarget | null;
  ground: number;
  el: SVGElement;
  sx: number;
  sy: number;
}

export interface ParticleOptions {
  x?: number;
  y?: number;
  vx?: number;
  vy?: number;
  g?: number;
  rot?: number;
  vr?: number;
  flip?: number;
  vf?: number;
  life?: number;
  fade?: number;
  drag?: number;
  sway?: number;
  target?: ParticleTarget | null;
  ground?: number;
  kind?: string;
  color?: string;
  size?: number;
}

export interface BurstOptions extends ParticleOptions {
  dir?: number;
  spread?: number;
  power?: number;
  jx?: number;
  jy?: number;
  colors?: readonly string[];
}

export interface ParticleSet {
  ps: Particle[];
  add: (opts: ParticleOptions) => Particle;
  burst: (n: number, x: number, y: number, opts?: BurstOptions) => void;
  update: (dt: number) => void;
}

/** A bat with spread wings and two small ears, about 22 by 10 at size 20. */
const BAT_PATH = 'M0 -2 L-2 -5 L-1 -2 C-4 -4 -8 -5 -11 -2 C-9 -1 -8 1 -7 3 C-5 1 -3 1 -2 3 L0 5 L2 3 C3 1 5 1 7 3 C8 1 9 -1 11 -2 C8 -5 4 -4 1 -2 L2 -5 Z';

/** Draws one particle's shape at size S and colour C, centred on its origin. */
export function particleShape(kind: string, S: number, C: string, parent: Element): SVGElement {
  switch (kind) {
    case 'confetti':
      return el('rect', { x: d1(-S / 2), y: d1(-0.3 * S), width: d1(S), height: d1(0.6 * S), rx: 1, fill: C }, parent);
    case 'dot':
      return el('circle', { r: d1(S / 2), fill: C }, parent);
    case 'star':
      return el('path', { d: STAR(S / 2), fill: C, stroke: '#fff6c2', 'stroke-width': 0.6 }, parent);
    case 'kernel':
      return el('ellipse', { rx: d1(0.42 * S), ry: d1(0.55 * S), fill: C, stroke: '#c98a12', 'stroke-width': 0.6 }, parent);
    case 'heart':
      return el('path', { d: HEART(S), fill: C, opacity: 0.9 }, parent);
    case 'straw':
      return el('line', { x1: d1(-S / 2), y1: 0, x2: d1(S / 2), y2: 0, stroke: C, 'stroke-width': 2, 'stroke-linecap': 'round' }, parent);
    case 'bat': {
      const g = el('g', {}, parent);
      el('path', { d: BAT_PATH, fill: C, transform: `scale(${(S / 20).toFixed(3)})` }, g);
      return g;
    }
    case 'bale': {
      const g = el('g', {}, parent);
      el('rect', { x: d1(-S / 2), y: d1(-0.32 * S), width: d1(S), height: d1(0.64 * S), rx: 2, fill: C, stroke: '#6e4a2a', 'stroke-width': 1 }, g);
      el('line', { x1: d1(-S / 2), y1: 0, x2: d1(S / 2), y2: 0, stroke: '#6e4a2a', 'stroke-width': 1, opacity: 0.6 }, g);
      return g;
    }
    default: {
      const t = el('text', { 'text-anchor': 'middle', 'dominant-baseline': 'central', fill: C, 'font-size': S, 'font-weight': 700, 'font-family': SYMBOL_FONT }, parent);
      t.textContent = kind;
      return t;
    }
  }
}

/** A member given as 0 keeps 0: only a missing one takes the default. */
const orZero = (v: number | undefined, fallback: () => number): number => (typeof v === 'number' ? v : fallback());
/** A 0 or empty member takes the default too. */
const orTruthy = <T>(v: T | undefined, fallback: () => T): T => (v ? v : fallback());

export function particles(parent: Element): ParticleSet {
  const ps: Particle[] = [];
  const add = (o: ParticleOptions): Particle => {
    const kind = orTruthy(o.kind, () => 'confetti');
    const color = orTruthy(o.color, () => pick(COLORS));
    const size = orTruthy(o.size, () => rnd(6, 11));
    const p: Particle = {
      x: o.x ?? 0,
      y: o.y ?? 0,
      vx: orTruthy(o.vx, () => 0),
      vy: orTruthy(o.vy, () => 0),
      g: orZero(o.g, () => 0.24),
      rot: orZero(o.rot, () => rnd(0, 360)),
      vr: orZero(o.vr, () => rnd(-12, 12)),
      flip: orZero(o.flip, () => rnd(0, 6)),
      vf: orZero(o.vf, () => rnd(0.1, 0.3)),
      life: orZero(o.life, () => 2600),
      age: 0,
      fade: orZero(o.fade, () => 500),
      drag: orZero(o.drag, () => 0.995),
      sway: orTruthy(o.sway, () => 0),
      target: o.target ?? null,
      ground: orZero(o.ground, () => 9999),
      el: particleShape(kind, size, color, parent),
      sx: o.x ?? 0,
      sy: o.y ?? 0,
    };
    tf(p.el, `translate(${d1(p.x)},${d1(p.y)})`);
    ps.push(p);
    return p;
  };
  const burst = (n: number, x: number, y: number, opts: BurstOptions = {}): void => {
    const { dir = -Math.PI / 2, spread = Math.PI * 2, power = 5, jx = 0, jy = 0, colors, color, ...rest } = opts;
    for (let i = 0; i < n; i++) {
      const a = dir + (draw() - 0.5) * spread;
      const v = power * rnd(0.45, 1.1);
      add({
        ...rest,
        x: x + rnd(-jx, jx),
        y: y + rnd(-jy, jy),
        vx: Math.cos(a) * v,
        vy: Math.sin(a) * v,
        ...(colors ? { color: pick(colors) } : color ? { color } : {}),
      });
    }
  };
  const update = (dt: number): void => {
    const k = dt / 16;
    for (let i = ps.length - 1; i >= 0; i--) {
      const p = ps[i]!;
      p.age += dt;
      const tg = p.target;
      if (tg && p.age < tg.t0) {
        p.vy += p.g * k;
        p.vx *= p.drag;
        p.vy *= p.drag;
        p.x += p.vx * k;
        p.y += p.vy * k;
        p.sx = p.x;
        p.sy = p.y;
      } else if (tg) {
        const z = seg(p.age, tg.t0, tg.t0 + tg.dur);
        p.x = lerp(p.sx, tg.x, out(z));
        p.y = lerp(p.sy, tg.y, out(z)) - Math.sin(z * Math.PI) * (tg.arc ?? 0);
        p.rot += ((tg.rot ?? 0) - p.rot) * 0.15;
        p.vf *= 0.9;
        if (z >= 1) p.flip = 0;
      } else {
        p.vy += p.g * k;
        p.vx *= p.drag;
        p.vy *= p.drag;
        p.x += (p.vx + Math.sin(p.age / 260 + p.flip) * p.sway) * k;
        p.y += p.vy * k;
        if (p.y > p.ground) {
          p.y = p.ground;
          p.vy *= -0.25;
          p.vx *= 0.6;
          p.vr *= 0.5;
        }
      }
      if (!(tg && p.age > tg.t0)) p.rot += p.vr * k;
      p.flip += p.vf * k;
      const arrived = tg !== null && p.age >= tg.t0 + tg.dur;
      const sy = arrived ? 1 : Math.abs(Math.cos(p.flip)) * 0.8 + 0.2;
      tf(p.el, `translate(${d1(p.x)},${d1(p.y)}) rotate(${Math.round(p.rot)}) scale(1,${sy.toFixed(2)})`);
      const remaining = p.life - p.age;
      p.el.setAttribute('opacity', String(remaining < p.fade ? clamp(remaining / p.fade) : 1));
      if (p.age > p.life) {
        p.el.remove();
        ps.splice(i, 1);
      }
    }
  };
  return { ps, add, burst, update };
}
