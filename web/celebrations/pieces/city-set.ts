// The city set: a skyline drawn from a seed, and the bicycle's load.

/** The skyline's generator: the same seed always gives the same draws. */
export function skylineDraws(seed: number): () => number {
  let state = seed * 9301 + 49297;
  return () => {
    state = (state * 9301 + 49297) % 233280;
    return state / 233280;
  };
}

const BUILDING_GREYS = ['#9aa7b8', '#a9b4c2', '#8c98aa', '#b4bdc9'];

/** A row of grey buildings with lit windows standing on the base line. */
export function citySkyline(base = 210, seed = 1): string {
  const draw = skylineDraws(seed);
  let out = '<g class="sky">';
  for (let x = 0; x < 400; ) {
    const w = 34 + Math.floor(draw() * 40);
    const h = 50 + Math.floor(draw() * 110);
    const colour = BUILDING_GREYS[Math.floor(draw() * 4)]!;
    out += `<rect x="${x}" y="${base - h}" width="${w - 3}" height="${h}" fill="${colour}" opacity="0.55"/>`;
    for (let wy = base - h + 8; wy < base - 10; wy += 14) {
      for (let wx = x + 6; wx < x + w - 10; wx += 11) {
        if (draw() < 0.55) out += `<rect class="win" x="${wx}" y="${wy}" width="5" height="7" fill="#fff6c2" opacity="${draw() < 0.3 ? 0.9 : 0.35}"/>`;
      }
    }
    x += w;
  }
  return out + '</g>';
}

export const TOMATOES = [-8, 0, 8].map((x, i) => `<circle cx="${x}" cy="${i === 1 ? -5 : 0}" r="5" fill="#e24a3a"/>`).join('');
export const CARROT = '<path d="M0 0 l4 -18 l4 18 z" fill="#f08a24"/><path d="M4 -18 l-3 -6 M4 -18 l0 -7 M4 -18 l3 -6" stroke="#3c8a3a" stroke-width="2"/>';
export const GREENS = '<circle cx="-5" cy="0" r="6" fill="#5aa34a"/><circle cx="5" cy="0" r="6" fill="#4a9a3c"/><circle cx="0" cy="-5" r="6" fill="#6ab85a"/>';

/** The colour a share p of the way from one "#rrggbb" colour to another. */
export function mixColour(from: string, to: string, p: number): string {
  const channel = (c: string, i: number): number => parseInt(c.slice(1 + 2 * i, 3 + 2 * i), 16);
  const k = Math.min(1, Math.max(0, p));
  return `#${[0, 1, 2].map((i) => Math.round(channel(from, i) + (channel(to, i) - channel(from, i)) * k).toString(16).padStart(2, '0')).join('')}`;
}
