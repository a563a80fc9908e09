// The drawing of "Pig Dive": the diving board, the mud hole, the pig clipped by the mud's surface, and the banner.
import { FONT } from '../kit/style';

/** The pig's four legs: their hip x (they turn about their hip at y 10). */
export const PIG_LEG_HIPS = [-18, 12, -10, 20];

export const PIG_LETTER_STYLE = `font-family:${FONT};font-weight:900;font-size:54px`;

function pigMarkup(): string {
  const legs = PIG_LEG_HIPS.map(
    (x) => `<g class="pdLeg" data-hip="${x}"><rect x="${x - 3.5}" y="8" width="7" height="16" rx="3" fill="#f09ab0" stroke="#c86a84" stroke-width="1"/></g>`,
  ).join('');
  return (
    `<g clip-path="url(#pdAbove)"><g class="pdPig"><g class="pdBody">` +
    `<g class="pdTail"><path d="M-29 -4 q-8 -4 -6 -10 q5 -2 3 4" stroke="#c86a84" stroke-width="2.2" fill="none" stroke-linecap="round"/></g>` +
    legs +
    `<ellipse cx="0" cy="0" rx="30" ry="19" fill="#f7b6c6" stroke="#c86a84" stroke-width="1.6"/>` +
    `<ellipse cx="2" cy="9" rx="18" ry="7" fill="#fbd0dc"/>` +
    `<path d="M12 -26 l6 -10 l6 9 z M22 -24 l9 -8 l2 11 z" fill="#f09ab0" stroke="#c86a84" stroke-width="1"/>` +
    `<circle cx="24" cy="-9" r="14" fill="#f7b6c6" stroke="#c86a84" stroke-width="1.6"/>` +
    `<g class="pdEye"><circle cx="27" cy="-13" r="2.3" fill="#222"/><circle cx="27.8" cy="-13.8" r="0.7" fill="#fff"/></g>` +
    `<ellipse cx="37" cy="-5" rx="6.5" ry="5.5" fill="#f08aa6" stroke="#c86a84" stroke-width="1"/><circle cx="35.5" cy="-5" r="1.1" fill="#8a3a52"/><circle cx="38.8" cy="-5" r="1.1" fill="#8a3a52"/>` +
    `<path class="pdMouth" d="M27 2 q3 2 6 0" stroke="#8a3a52" stroke-width="1.4" fill="none" stroke-linecap="round"/>` +
    `<g class="pdMudSpots" opacity="0"><ellipse cx="-12" cy="-8" rx="7" ry="5" fill="#6b4424"/><ellipse cx="8" cy="6" rx="6" ry="4" fill="#6b4424"/>` +
    `<ellipse cx="-20" cy="6" rx="4" ry="3" fill="#7a4f2a"/><circle cx="18" cy="-16" r="3" fill="#6b4424"/><ellipse cx="2" cy="-14" rx="3" ry="2" fill="#7a4f2a"/></g>` +
    `</g></g></g>`
  );
}

export function pigDiveMarkup(): string {
  return (
    `<defs><clipPath id="pdAbove"><rect x="-200" y="-400" width="800" height="650"/><rect x="-200" y="250" width="404" height="200"/><rect x="380" y="250" width="400" height="200"/></clipPath>` +
    `<radialGradient id="pdMud" cx="50%" cy="40%" r="60%"><stop offset="0" stop-color="#8a5a32"/><stop offset="1" stop-color="#5a3a1e"/></radialGradient></defs>` +
    `<g class="pdScene">` +
    `<rect x="14" y="156" width="12" height="110" fill="#8a6a4a"/><rect x="2" y="262" width="38" height="8" rx="3" fill="#6e5238"/>` +
    `<g class="pdBoard"><rect x="4" y="146" width="168" height="10" rx="3" fill="#d6a15c" stroke="#9a6a34" stroke-width="1"/>` +
    `<line x1="10" y1="151" x2="166" y2="151" stroke="#b07c3c" stroke-width="1" stroke-dasharray="8 6"/></g>` +
    `<ellipse cx="292" cy="252" rx="96" ry="26" fill="#7a5a3a" opacity="0.55"/>` +
    `<ellipse class="pdPool" cx="292" cy="250" rx="88" ry="20" fill="url(#pdMud)" stroke="#4a2f17" stroke-width="2"/>` +
    `<ellipse class="pdRing" cx="292" cy="250" rx="0" ry="0" fill="none" stroke="#a87444" stroke-width="3" opacity="0"/>` +
    pigMarkup() +
    `<g class="pdDrops"></g><g class="pdText"></g></g>`
  );
}
