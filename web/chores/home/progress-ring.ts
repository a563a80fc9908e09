// A round progress mark: an arc of done out of all, starting at the top.
import { esc } from '../../core/kit/escape';

export function progressRing(done: number, of: number, colour: string, size = 58): string {
  const r = size / 2 - 5;
  const c = 2 * Math.PI * r;
  const share = of === 0 ? 1 : Math.min(1, done / of);
  const mid = size / 2;
  return `<svg class="ring" width="${size}" height="${size}" viewBox="0 0 ${size} ${size}" role="img" aria-label="${esc(`${done} of ${of} done`)}">` +
    `<circle cx="${mid}" cy="${mid}" r="${r}" fill="none" stroke="var(--line, #ddd)" stroke-width="6"/>` +
    `<circle class="ringarc" cx="${mid}" cy="${mid}" r="${r}" fill="none" stroke="${esc(colour)}" stroke-width="6" stroke-linecap="round"` +
    ` stroke-dasharray="${(share * c).toFixed(2)} ${c.toFixed(2)}" transform="rotate(-90 ${mid} ${mid})"/>` +
    `<text x="${mid}" y="${mid}" text-anchor="middle" dominant-baseline="central" font-weight="bold" font-size="${Math.round(size * 0.26)}">${esc(`${done}/${of}`)}</text></svg>`;
}
