// The stage: one click-through container pinned to the bottom of the window, holding the scene's drawing.
import { NS } from './svg';

export interface Stage {
  wrap: HTMLElement;
  svg: SVGSVGElement;
  q: (selector: string) => Element | null;
  layer: (className: string) => SVGGElement;
}

/** Classes of the containers of a celebration on screen (the kit's stage and the pig's own). */
export const CELEBRATION_CLASSES = ['bcel', 'pigdive'];

/** The container's placement: above the phone's bottom inset and the device's extra margin, taps passing through. */
export const STAGE_STYLE =
  'position:fixed;left:0;right:0;' +
  'bottom:calc(var(--safe-bot, env(safe-area-inset-bottom, 0px)) + var(--extra-bot, 0px) + 8px);' +
  'display:flex;justify-content:center;pointer-events:none;z-index:9998';

export const DRAWING_STYLE = 'width:min(96vw, 620px);height:auto;overflow:visible';

/** Every celebration on screen goes at once. */
export function clearCelebrations(): void {
  for (const node of document.querySelectorAll(CELEBRATION_CLASSES.map((c) => `.${c}`).join(','))) node.remove();
}

/** A container of the class with the drawing inside, appended to the page. */
export function mountContainer(className: string, markup: string, viewBox: string): { wrap: HTMLElement; svg: SVGSVGElement } {
  clearCelebrations();
  const wrap = document.createElement('div');
  wrap.className = className;
  wrap.style.cssText = STAGE_STYLE;
  const svg = document.createElementNS(NS, 'svg') as SVGSVGElement;
  svg.setAttribute('viewBox', viewBox);
  svg.setAttribute('aria-hidden', 'true');
  svg.style.cssText = DRAWING_STYLE;
  svg.innerHTML = markup;
  wrap.appendChild(svg);
  document.body.appendChild(wrap);
  return { wrap, svg };
}

/** Shows a new celebration and answers its handle. */
export function stage(markup: string, viewBox = '0 0 400 300'): Stage {
  const { wrap, svg } = mountContainer('bcel', markup, viewBox);
  return {
    wrap,
    svg,
    q: (selector) => wrap.querySelector(selector),
    layer: (className) => {
      const g = document.createElementNS(NS, 'g') as SVGGElement;
      g.setAttribute('class', className);
      svg.appendChild(g);
      return g;
    },
  };
}
