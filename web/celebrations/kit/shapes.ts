// The star and heart outlines, centred on the origin.
import { d1 } from './svg';

/** A five-pointed star of outer radius r, its first corner straight up. */
export function STAR(r: number): string {
  const corners: string[] = [];
  for (let i = 0; i < 10; i++) {
    const a = -Math.PI / 2 + (i * Math.PI) / 5;
    const d = i % 2 === 0 ? r : 0.45 * r;
    corners.push(`${d1(Math.cos(a) * d)} ${d1(Math.sin(a) * d)}`);
  }
  return `M${corners[0]} ${corners.slice(1).map((c) => `L${c}`).join(' ')} Z`;
}

/** A heart of size s: the point at the bottom, the lobes 0.5 s to each side. */
export function HEART(s: number): string {
  const p = (x: number, y: number): string => `${d1(x * s)} ${d1(y * s)}`;
  return (
    `M${p(0, 0.3)} C${p(-0.1, 0.1)} ${p(-0.55, 0.05)} ${p(-0.5, -0.3)} ` +
    `C${p(-0.45, -0.6)} ${p(-0.05, -0.6)} ${p(0, -0.3)} ` +
    `C${p(0.05, -0.6)} ${p(0.45, -0.6)} ${p(0.5, -0.3)} ` +
    `C${p(0.55, 0.05)} ${p(0.1, 0.1)} ${p(0, 0.3)} Z`
  );
}
