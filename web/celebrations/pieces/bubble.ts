// A speech bubble with a short text, for a cry such as "BOO!"; hidden until a scene shows it.
import { FONT } from '../kit/style';

export function speechBubble(cls: string, x: number, y: number, w: number, text: string, size = 16): string {
  return (
    `<g class="${cls}" opacity="0" transform="translate(${x},${y})">` +
    `<rect x="${-w / 2}" y="-16" width="${w}" height="32" rx="14" fill="#fff" stroke="#333" stroke-width="2"/>` +
    `<path d="M-8 15 l-8 14 l18 -14" fill="#fff" stroke="#333" stroke-width="2" stroke-linejoin="round"/><rect x="-9" y="12" width="18" height="4" fill="#fff"/>` +
    `<text x="0" y="1" text-anchor="middle" dominant-baseline="central" fill="#333" style="font-family:${FONT};font-weight:900;font-size:${size}px">${text}</text></g>`
  );
}
