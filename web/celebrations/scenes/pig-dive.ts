// "Pig Dive": a pig trots along the diving board, bounces twice, somersaults into the mud hole, sinks,
// pops back out splattered and grinning, and "GOOD JOB!" pops in above her. It has a player of its own.
import { ease, elastic, lerp, clamp } from '../kit/easing';
import { draw } from '../kit/random';
import { mountContainer } from '../kit/stage';
import { frameClock, reducedMotion } from '../kit/player';
import { bannerChars, layOut, letterPose, measuredWidth } from '../kit/words';
import { el, tf } from '../kit/svg';
import { PIG_LEG_HIPS, PIG_LETTER_STYLE, pigDiveMarkup } from './pig-dive-markup';

export const PIG_PHASES = { walk: 1300, bounce: 2150, fly: 2950, under: 3500, pop: 4000, hold: 6600, end: 7100 } as const;
export const PIG_TEXT = 'GOOD JOB!';
/** Under reduced motion the clock starts in the hold. */
export const PIG_STILL_START = 4700;
const GRIN = 'M25 0 q5 7 11 0';

interface Drop {
  el: SVGElement;
  x: number;
  y: number;
  vx: number;
  vy: number;
}

interface Bubble {
  el: SVGElement;
  y: number;
  age: number;
}

/** Where the pig is at V: position, turn, squash, legs and the board's angle. */
export interface PigPose {
  x: number;
  y: number;
  rot: number;
  sx: number;
  sy: number;
  legs: number;
  board: number;
}

export function pigPose(V: number): PigPose {
  const P = PIG_PHASES;
  if (V < P.walk) {
    const q = V / P.walk;
    return { x: lerp(-60, 142, 0.35 * ease(q) + 0.65 * q), y: 122 - Math.abs(Math.sin(V / 90)) * 2.5, rot: 0, sx: 1, sy: 1, legs: Math.sin(V / 90) * 22, board: 0 };
  }
  if (V < P.bounce) {
    const q = (V - P.walk) / (P.bounce - P.walk);
    const h = q < 0.45 ? Math.sin((q / 0.45) * Math.PI) * 16 : Math.sin(((q - 0.45) / 0.55) * Math.PI) * 34;
    const onBoard = h < 3;
    const board = onBoard ? 7 : Math.max(0, 4 - h / 6);
    return { x: 142, y: 122 - h + 1.4 * board, rot: 0, sx: onBoard ? 1.12 : 0.94, sy: onBoard ? 0.86 : 1.08, legs: onBoard ? 0 : -18, board };
  }
  if (V < P.fly) {
    const q = (V - P.bounce) / (P.fly - P.bounce);
    return {
      x: lerp(142, 292, q), y: lerp(122, 246, ease(q)) - Math.sin(q * Math.PI) * 95, rot: 360 * ease(Math.min(1, 1.15 * q)),
      sx: 1, sy: 1, legs: -25 + 10 * q, board: Math.sin(18 * q) * 5 * (1 - q),
    };
  }
  if (V < P.under) {
    const q = (V - P.fly) / (P.under - P.fly);
    return { x: 292, y: lerp(246, 296, Math.min(1, 2.2 * q)), rot: 0, sx: 1.04, sy: 0.96, legs: -10, board: 0 };
  }
  if (V < P.pop) {
    const q = (V - P.under) / (P.pop - P.under);
    return { x: 292, y: lerp(296, 235, elastic(q)), rot: Math.sin(12 * q) * 6 * (1 - q), sx: 1, sy: 1, legs: 0, board: 0 };
  }
  return { x: 292, y: 235 + Math.sin(V / 140) * 1.5, rot: Math.sin(V / 160) * 4, sx: 1, sy: 1, legs: 0, board: 0 };
}

/** The eye is shut once in a while in the hold: whenever floor(V / 900) mod 3 is 2 and V mod 900 < 140. */
export function pigEyeShut(V: number): boolean {
  return V >= PIG_PHASES.pop && Math.floor(V / 900) % 3 === 2 && V % 900 < 140;
}

/** The container's opacity at V: fading out over the last 500 ms. */
export function pigOpacity(V: number): number {
  return V > PIG_PHASES.hold ? Math.max(0, 1 - (V - PIG_PHASES.hold) / 500) : 1;
}

export function pigDive(options: { text?: string } = {}): HTMLElement {
  const { wrap, svg } = mountContainer('pigdive', pigDiveMarkup(), '0 0 400 300');
  const q = (s: string): Element | null => svg.querySelector(s);
  const pig = q('.pdPig');
  const body = q('.pdBody');
  const board = q('.pdBoard');
  const ring = q('.pdRing');
  const eye = q('.pdEye');
  const mouth = q('.pdMouth');
  const spots = q('.pdMudSpots');
  const dropsLayer = q('.pdDrops')!;
  const legs = [...svg.querySelectorAll('.pdLeg')];
  const tail = q('.pdTail');
  const textLayer = q('.pdText')!;
  const letters = bannerChars(options.text ?? PIG_TEXT).map((ch) => {
    const t = el('text', { 'text-anchor': 'middle', fill: '#ffb703', stroke: '#7a3b12', 'stroke-width': 5, 'paint-order': 'stroke', 'stroke-linejoin': 'round', opacity: 0, style: PIG_LETTER_STYLE }, textLayer);
    t.textContent = ch;
    return t;
  });
  const centres = layOut(letters.map((t) => measuredWidth(t, 34)), 200);
  const drops: Drop[] = [];
  const bubbles: Bubble[] = [];
  let splashed = false;
  let popped = false;
  const offset = reducedMotion() ? PIG_STILL_START : 0;

  const splash = (n: number, x: number, y: number, power: number): void => {
    for (let i = 0; i < n; i++) {
      const r1 = draw();
      const r2 = draw();
      const rx = 2 + 4.5 * r1;
      const e = el('ellipse', { rx: rx.toFixed(1), ry: (rx * (0.8 + 0.5 * r2)).toFixed(1), fill: draw() < 0.3 ? '#8a5a32' : '#5f3d20' }, dropsLayer);
      const a = -Math.PI / 2 + (draw() - 0.5) * 2.4;
      const v = power * (0.5 + 0.7 * draw());
      const d = { el: e, x: x + (draw() - 0.5) * 30, y, vx: Math.cos(a) * v, vy: Math.sin(a) * v };
      tf(e, `translate(${d.x.toFixed(1)},${d.y.toFixed(1)})`);
      drops.push(d);
    }
  };

  const clock = frameClock();
  const frame = (now: number): void => {
    const { t, dt } = clock(now);
    const V = t + offset;
    const P = PIG_PHASES;
    if (V >= P.fly && V < P.under && !splashed) {
      splashed = true;
      splash(26, 292, 248, 5.2);
    }
    if (V >= P.under && V < P.pop && !popped) {
      popped = true;
      spots?.setAttribute('opacity', '1');
      mouth?.setAttribute('d', GRIN);
      splash(14, 292, 246, 3.6);
    }
    const pose = pigPose(V);
    tf(pig, `translate(${pose.x.toFixed(1)},${pose.y.toFixed(1)}) rotate(${pose.rot.toFixed(1)}) scale(${pose.sx},${pose.sy})`);
    legs.forEach((leg, i) => tf(leg, `rotate(${(i % 2 === 0 ? pose.legs : -pose.legs).toFixed(1)} ${PIG_LEG_HIPS[i]} 10)`));
    tf(board, `rotate(${pose.board.toFixed(2)} 10 151)`);
    tf(tail, `rotate(${(Math.sin(V / 120) * 10).toFixed(1)} -29 -4)`);
    if (V >= P.fly && V < P.under) {
      const qq = (V - P.fly) / (P.under - P.fly);
      ring?.setAttribute('rx', (20 + 80 * qq).toFixed(1));
      ring?.setAttribute('ry', (5 + 18 * qq).toFixed(1));
      ring?.setAttribute('opacity', (0.9 * (1 - qq)).toFixed(2));
      if (qq > 0.45 && draw() < 0.35) {
        const x = 292 + (draw() - 0.5) * 60;
        bubbles.push({ el: el('circle', { cx: x.toFixed(1), cy: 252, r: (2 + 3 * draw()).toFixed(1), fill: 'none', stroke: '#a87444', 'stroke-width': 1.5 }, dropsLayer), y: 252, age: 0 });
      }
    } else ring?.setAttribute('opacity', '0');
    if (V >= P.pop) {
      if (pigEyeShut(V)) tf(eye, 'translate(0,-13) scale(1,0.15) translate(0,13)');
      else eye?.removeAttribute('transform');
      letters.forEach((letter, k) => {
        const p = letterPose(V - P.pop, k, 70, 70, 4);
        letter.setAttribute('opacity', p.shown ? '1' : '0');
        tf(letter, `translate(${centres[k]!.toFixed(1)},${(118 + p.dy).toFixed(1)}) scale(${p.scale.toFixed(3)}) rotate(${p.rot.toFixed(1)})`);
      });
    }
    wrap.style.opacity = String(pigOpacity(V));
    for (let i = drops.length - 1; i >= 0; i--) {
      const d = drops[i]!;
      d.vy += (0.28 * dt) / 16;
      d.x += (d.vx * dt) / 16;
      d.y += (d.vy * dt) / 16;
      if (d.vy > 0 && d.y > 258) {
        d.el.remove();
        drops.splice(i, 1);
      } else tf(d.el, `translate(${d.x.toFixed(1)},${d.y.toFixed(1)})`);
    }
    for (let i = bubbles.length - 1; i >= 0; i--) {
      const b = bubbles[i]!;
      b.age += dt;
      b.y -= 0.25;
      if (b.age > 500) {
        b.el.remove();
        bubbles.splice(i, 1);
      } else {
        b.el.setAttribute('cy', b.y.toFixed(1));
        b.el.setAttribute('opacity', clamp(1 - b.age / 500).toFixed(2));
      }
    }
    if (V < P.end) requestAnimationFrame(frame);
    else wrap.remove();
  };
  requestAnimationFrame(frame);
  return wrap;
}
