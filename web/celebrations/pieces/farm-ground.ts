// The grassy strip the farm scenes that draw their own ground stand on, and the hanging and held signs.
import { FONT } from '../kit/style';

/** Grass from the line y down to the stage's rounded bottom. */
export function grassGround(y = 262, fill = '#8fc46a', edge = '#6ea54c'): string {
  return (
    `<path d="M2 ${y} q198 -12 396 0 V276 a22 22 0 0 1 -22 22 H24 a22 22 0 0 1 -22 -22 z" fill="${fill}"/>` +
    `<path d="M6 ${y + 8} q194 -10 388 0" stroke="${edge}" stroke-width="2" fill="none"/>`
  );
}

/** A text of the banner font in a group of class w, centred on (x, y). */
export function signText(x: number, y: number, size: number, fill = '#fff', stroke = 'none'): string {
  return (
    `<g class="w"><text x="${x}" y="${y}" text-anchor="middle" dominant-baseline="central" fill="${fill}" stroke="${stroke}" stroke-width="3" paint-order="stroke" ` +
    `style="font-family:${FONT};font-weight:900;font-size:${size}px"></text></g>`
  );
}

/** Writes the banner into the scene's sign and stretches the text no wider than the room. */
export function fillSign(root: Element, text: string, room: number): void {
  const node = root.querySelector('.w text') as SVGTextContentElement | null;
  if (!node) return;
  node.textContent = text;
  try {
    const w = node.getComputedTextLength();
    if (w > room) {
      node.setAttribute('textLength', String(room));
      node.setAttribute('lengthAdjust', 'spacingAndGlyphs');
    }
  } catch {
    // Not laid out: the text keeps its own width.
  }
}
