// The labels of the drawn map: measured and placed, and the leader lines of those outside their areas.
import { $, $$ } from '../../core/kit/dom';
import { nearestRectPoint, type Point, type Rect } from './geometry';
import { placeLabels } from './label-placement';

const SVG_NS = 'http://www.w3.org/2000/svg';

function pairOf(text: string | undefined): [number, number] | null {
  const [x, y] = (text ?? '').split(',').map(Number);
  return x !== undefined && y !== undefined && Number.isFinite(x) && Number.isFinite(y) ? [x, y] : null;
}

/** The area's corners, as fractions, kept on its label. */
export function labelCorners(el: HTMLElement): Point[] {
  return (el.dataset.pts ?? '').split(';').map(pairOf).filter((p): p is [number, number] => p !== null);
}

/** The unzoomed size of the shown map. */
export function mapSize(container: HTMLElement): { W: number; H: number } {
  const view = container.classList.contains('mapView') ? container : ($('.mapView', container) ?? container);
  return { W: view.offsetWidth, H: view.offsetHeight };
}

export function mapLabels(container: ParentNode): HTMLElement[] {
  return $$<HTMLElement>('.mapLabel', container);
}

/** The zoom buttons over the map, with a little room around them, in the map's own pixels. */
function zoomButtonsBox(container: HTMLElement): Rect | null {
  const buttons = $<HTMLElement>('.mapZoomBtns', container);
  if (!buttons || buttons.offsetWidth === 0) return null;
  const room = 4;
  return { x: buttons.offsetLeft - room, y: buttons.offsetTop - room, w: buttons.offsetWidth + 2 * room, h: buttons.offsetHeight + 2 * room };
}

export function placeMapLabels(container: HTMLElement): void {
  const { W, H } = mapSize(container);
  const labels = mapLabels(container);
  const inputs = labels.map((el) => ({
    pts: labelCorners(el).map(([x, y]): Point => [x * W, y * H]),
    lab: pairOf(el.dataset.lab),
    w: el.offsetWidth,
    h: el.offsetHeight,
  }));
  const places = placeLabels(inputs, W, H, zoomButtonsBox(container));
  if (!places) return;
  places.forEach((p, i) => {
    const el = labels[i]!;
    el.style.left = `${p.x}px`;
    el.style.top = `${p.y}px`;
    el.dataset.ax = String(p.ax / W);
    el.dataset.ay = String(p.ay / H);
    el.classList.toggle('inside', p.inside);
    el.classList.add('placed');
  });
  drawLeaders(container);
}

export function drawLeaders(container: HTMLElement): void {
  const layer = $<SVGGElement>('.mapLeaders', container);
  if (!layer) return;
  const { W, H } = mapSize(container);
  layer.replaceChildren();
  if (!(W > 0) || !(H > 0)) return;
  for (const el of mapLabels(container)) {
    const ax = Number(el.dataset.ax);
    const ay = Number(el.dataset.ay);
    if (el.classList.contains('inside') || el.dataset.ax === undefined || !Number.isFinite(ax) || !Number.isFinite(ay)) continue;
    const colour = el.style.borderColor;
    const rect = { x: el.offsetLeft, y: el.offsetTop, w: el.offsetWidth, h: el.offsetHeight };
    const [nx, ny] = nearestRectPoint(rect, ax * W, ay * H);
    const line = document.createElementNS(SVG_NS, 'line');
    line.setAttribute('x1', String(ax * 1000));
    line.setAttribute('y1', String(ay * 1000));
    line.setAttribute('x2', String((nx / W) * 1000));
    line.setAttribute('y2', String((ny / H) * 1000));
    line.setAttribute('stroke', colour);
    line.setAttribute('stroke-width', '2');
    line.setAttribute('vector-effect', 'non-scaling-stroke');
    const dot = document.createElementNS(SVG_NS, 'ellipse');
    dot.setAttribute('cx', String(ax * 1000));
    dot.setAttribute('cy', String(ay * 1000));
    dot.setAttribute('rx', String(4000 / W));
    dot.setAttribute('ry', String(4000 / H));
    dot.setAttribute('fill', colour);
    layer.append(line, dot);
  }
}
