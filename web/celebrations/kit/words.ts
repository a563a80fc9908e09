// Banners: letters that pop in one after another, and the inked points of a text for particles to fly to.
import { clamp, elastic } from './easing';
import { FONT } from './style';
import { d1, el, tf } from './svg';

export interface WordsOptions {
  size?: number;
  y?: number;
  x?: number;
  fill?: string;
  stroke?: string;
  sw?: number;
  stagger?: number;
  drop?: number;
}

export interface Banner {
  g: SVGElement;
  update: (t: number) => void;
}

interface Letter {
  el: SVGElement;
  cx: number;
}

/** The characters of a text, a character outside the basic plane counting as one; spaces keep their width. */
export function bannerChars(text: string): string[] {
  return Array.from(text).map((ch) => (ch === ' ' ? '\u00a0' : ch));
}

/** The rendered width of a text element, or the fallback when it cannot be measured. */
export function measuredWidth(node: SVGElement, fallback: number): number {
  try {
    const w = (node as SVGTextContentElement).getComputedTextLength?.();
    return typeof w === 'number' && Number.isFinite(w) && w > 0 ? w : fallback;
  } catch {
    return fallback;
  }
}

/** Lays letters out on one line centred on x: answers each centre. */
export function layOut(widths: readonly number[], x: number): number[] {
  let cursor = 0;
  const centres = widths.map((w) => {
    const c = cursor + w / 2;
    cursor += w + 1;
    return c;
  });
  return centres.map((c) => c + x - cursor / 2);
}

/** Where letter k of a popping banner stands at the banner's time t. */
export function letterPose(t: number, k: number, stagger: number, drop: number, tilt: number): { shown: boolean; scale: number; dy: number; rot: number } {
  const p = (t - k * stagger) / 560;
  const bob = p > 1 ? Math.sin(t / 220 + 0.7 * k) * 2.5 : 0;
  return {
    shown: p > 0,
    scale: Math.max(0, elastic(p)),
    dy: (1 - clamp(p)) * -drop + bob,
    rot: (k % 2 === 1 ? tilt : -tilt) * Math.max(0, 1 - p),
  };
}

export function words(parent: Element, text: string, opts: WordsOptions = {}): Banner {
  const { size = 50, y = 110, x = 200, fill = '#ffb703', stroke = '#7a3b12', sw = 5, stagger = 70, drop = 70 } = opts;
  const g = el('g', {}, parent);
  const made = bannerChars(text).map((ch) => {
    const node = el(
      'text',
      { 'text-anchor': 'middle', fill, stroke, 'stroke-width': sw, 'paint-order': 'stroke', 'stroke-linejoin': 'round', opacity: 0, style: `font-family:${FONT};font-weight:900;font-size:${size}px` },
      g,
    );
    node.textContent = ch;
    return node;
  });
  const centres = layOut(made.map((node) => measuredWidth(node, 0.65 * size)), x);
  const letters: Letter[] = made.map((node, i) => ({ el: node, cx: centres[i]! }));
  const update = (t: number): void => {
    letters.forEach((letter, k) => {
      const pose = letterPose(t, k, stagger, drop, 5);
      letter.el.setAttribute('opacity', pose.shown ? '1' : '0');
      tf(letter.el, `translate(${d1(letter.cx)},${d1(y + pose.dy)}) scale(${pose.scale.toFixed(3)}) rotate(${pose.rot.toFixed(1)})`);
    });
  };
  return { g, update };
}

export interface TextPointOptions {
  size?: number;
  step?: number;
  x?: number;
  y?: number;
}

/** The grid points at which the text, rendered in the banner font, is inked, centred on (x, y). */
export function textPoints(text: string, opts: TextPointOptions = {}): { x: number; y: number }[] {
  const { size = 54, step = 5, x = 200, y = 60 } = opts;
  if (text === '') return [];
  const canvas = document.createElement('canvas');
  const ctx = canvas.getContext('2d', { willReadFrequently: true });
  if (!ctx) return [];
  const font = `900 ${size}px ${FONT}`;
  ctx.font = font;
  const W = Math.ceil(ctx.measureText(text).width) + 8;
  const H = Math.ceil(1.25 * size);
  canvas.width = W;
  canvas.height = H;
  ctx.font = font;
  ctx.fillStyle = '#000';
  ctx.textBaseline = 'middle';
  ctx.fillText(text, 4, H / 2);
  const alpha = ctx.getImageData(0, 0, W, H).data;
  const points: { x: number; y: number }[] = [];
  for (let row = 0, gy = 0; gy < H; row++, gy += step) {
    for (let gx = row % 2 === 0 ? 0 : step / 2; gx < W; gx += step) {
      if (alpha[(Math.floor(gy) * W + Math.floor(gx)) * 4 + 3]! > 128) points.push({ x: x - W / 2 + gx, y: y - H / 2 + gy });
    }
  }
  return points;
}
