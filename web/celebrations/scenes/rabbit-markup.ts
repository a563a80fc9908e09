// The drawing of "Rabbit Fireworks": the dusk sky, the night with its stars and hill, the fireworks' layers and the bunny.
import { starField } from '../pieces/night-sky';

function bunny(): string {
  return (
    `<g class="bun"><g class="bunIn">` +
    `<ellipse cx="0" cy="24" rx="34" ry="5" fill="#000" opacity="0.25"/>` +
    `<g class="earB"><ellipse cx="10" cy="-34" rx="6" ry="20" fill="#a47c58" transform="rotate(-10 10 -18)"/></g>` +
    `<ellipse cx="0" cy="6" rx="30" ry="20" fill="#b8906a"/><ellipse cx="8" cy="18" rx="14" ry="6" fill="#a47c58"/>` +
    `<g class="tail"><circle cx="-31" cy="4" r="8" fill="#fff"/><circle cx="-33" cy="2" r="4" fill="#fff8e8"/></g>` +
    `<circle cx="22" cy="-10" r="15" fill="#b8906a"/>` +
    `<g class="earF"><ellipse cx="20" cy="-38" rx="6" ry="21" fill="#b8906a" transform="rotate(8 20 -22)"/><ellipse cx="20" cy="-38" rx="3" ry="15" fill="#efb8c4" transform="rotate(8 20 -22)"/></g>` +
    `<g class="eye"><circle cx="27" cy="-13" r="2.6" fill="#222"/><circle cx="27.8" cy="-13.8" r="0.8" fill="#fff"/></g>` +
    `<circle cx="36" cy="-8" r="2.4" fill="#e88aa0"/>` +
    `<path class="mouth" d="M31 -3 q3 2 6 -1" stroke="#5a3a2a" stroke-width="1.4" fill="none" stroke-linecap="round"/>` +
    `<g class="teeth" opacity="0"><rect x="32" y="-2" width="2.6" height="3.4" fill="#fff" stroke="#aaa" stroke-width="0.4"/><rect x="34.8" y="-2" width="2.6" height="3.4" fill="#fff" stroke="#aaa" stroke-width="0.4"/></g>` +
    `</g></g>`
  );
}

export function rabbitMarkup(): string {
  return (
    `<defs><linearGradient id="bcDusk" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#0d1330"/><stop offset="0.7" stop-color="#2b2a5a"/><stop offset="1" stop-color="#6a3f63"/></linearGradient>` +
    `<filter id="bcFw" x="-60%" y="-60%" width="220%" height="220%"><feGaussianBlur in="SourceGraphic" stdDeviation="2.2" result="b1"/>` +
    `<feGaussianBlur in="SourceGraphic" stdDeviation="7" result="b2"/><feMerge><feMergeNode in="b2"/><feMergeNode in="b1"/><feMergeNode in="SourceGraphic"/></feMerge></filter>` +
    `<filter id="bcSmoke"><feGaussianBlur stdDeviation="3"/></filter></defs>` +
    `<rect class="sky" x="2" y="18" width="396" height="280" rx="24" fill="url(#bcDusk)" opacity="0"/>` +
    `<g class="night" opacity="0">${starField(22, 28, 170, 0.7, 1.6)}` +
    `<path d="M2 250 q90 -26 190 -10 t206 -4 v38 a24 24 0 0 1 -24 24 h-348 a24 24 0 0 1 -24 -24 z" fill="#1f3a2a"/></g>` +
    `<g class="smoke" filter="url(#bcSmoke)"></g>` +
    `<g class="fw" filter="url(#bcFw)" style="mix-blend-mode:screen"></g>` +
    bunny() +
    `<g class="parts"></g>`
  );
}
