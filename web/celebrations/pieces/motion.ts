// Per-frame helpers the scenes share: the ground shadow, blinking, swinging legs and the popping banner.
import type { Stage } from '../kit/stage';
import { words, type Banner, type WordsOptions } from '../kit/words';

export function groundShadow(cy = 272, rx = 180): string {
  return `<ellipse cx="200" cy="${cy}" rx="${rx}" ry="7" fill="#000" opacity="0.08"/>`;
}

/** The eye is squashed to 0.15 about the line y while t lies strictly inside 130 ms after a listed moment. */
export function blinkAt(node: Element | null, t: number, moments: readonly number[], y: number): void {
  if (!node) return;
  if (moments.some((m) => t > m && t < m + 130)) node.setAttribute('transform', `translate(0,${y}) scale(1,0.15) translate(0,${-y})`);
  else node.removeAttribute('transform');
}

/** Element i of the selectors turns about the top centre of its box; a selector that finds nothing is skipped. */
export function swingLegs(st: Pick<Stage, 'svg'>, selectors: readonly string[], t: number, period = 70, amplitude = 28): void {
  let i = 0;
  for (const selector of selectors) {
    const node = st.svg.querySelector(selector) as SVGGraphicsElement | null;
    if (!node) continue;
    let cx = 0;
    let cy = 0;
    try {
      const box = node.getBBox();
      cx = box.x + box.width / 2;
      cy = box.y;
    } catch {
      // An element that is not drawn has no box: it turns about its origin.
    }
    const a = Math.sin(t / period + (i % 2) * Math.PI) * amplitude;
    node.setAttribute('transform', `rotate(${a.toFixed(1)} ${cx.toFixed(1)} ${cy.toFixed(1)})`);
    i++;
  }
}

/** Popping letters on a new layer of class w, 46 px at y 60 unless the options say otherwise. */
export function bannerWords(st: Pick<Stage, 'layer'>, text: string, options: WordsOptions = {}): Banner {
  return words(st.layer('w'), text, { size: 46, y: 60, ...options });
}
