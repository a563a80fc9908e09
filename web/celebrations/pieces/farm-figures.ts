// The farm animals several scenes share: markup for an outer group (positioned each frame) and an
// inner group "<name>In" (squash and stretch); limbs turn about their hip.

const leg = (id: string, x: number, y: number, len: number, colour: string, w = 5): string =>
  `<g id="${id}" class="${id}"><line x1="${x}" y1="${y}" x2="${x}" y2="${y + len}" stroke="${colour}" stroke-width="${w}" stroke-linecap="round"/></g>`;

export function goatFigure(name = 'goat'): string {
  return (
    `<g class="${name}"><g class="${name}In">` +
    `<g class="gtail"><path d="M-30 -6 q-8 -8 -4 -14" stroke="#d8d2c4" stroke-width="4" fill="none" stroke-linecap="round"/></g>` +
    leg('gl1', -19, 6, 18, '#cfc8b8') + leg('gl2', 17, 6, 18, '#cfc8b8') +
    `<ellipse cx="0" cy="-2" rx="32" ry="16" fill="#fff" stroke="#bdb6a6" stroke-width="1.5"/>` +
    leg('gl3', -11, 6, 18, '#e6e0d2') + leg('gl4', 23, 6, 18, '#e6e0d2') +
    `<g class="ghead"><path d="M26 -12 l6 -14 l3 12 z" fill="#c9b27a"/><ellipse cx="34" cy="-14" rx="11" ry="9" fill="#fff" stroke="#bdb6a6" stroke-width="1.5"/>` +
    `<path d="M40 -6 q2 8 -2 10" stroke="#bdb6a6" stroke-width="3" fill="none"/>` +
    `<g class="geye"><ellipse cx="36" cy="-16" rx="2.6" ry="2.2" fill="#f2c94c"/><rect x="34.6" y="-16.6" width="2.8" height="1.2" fill="#222"/></g>` +
    `<path class="gmouth" d="M40 -9 q2 1.5 4 0" stroke="#555" stroke-width="1.2" fill="none"/></g>` +
    `</g></g>`
  );
}

export function duckFigure(name: string, adult: boolean): string {
  const body = adult ? '#ffffff' : '#ffd84a';
  const line = adult ? '#9a9a9a' : '#c9a018';
  const scale = adult ? 1 : 0.55;
  return (
    `<g class="${name}"><g class="dIn" transform="scale(${scale})">` +
    `<g class="dleg"><path d="M-2 12 v8 h6" stroke="#e8913a" stroke-width="3" fill="none" stroke-linecap="round"/></g>` +
    `<ellipse cx="0" cy="0" rx="20" ry="13" fill="${body}" stroke="${line}" stroke-width="1.5"/>` +
    `<g class="dwing"><path d="M-10 -2 q10 -8 16 4 q-8 6 -16 -4 z" fill="${body}" stroke="${line}" stroke-width="1.2"/></g>` +
    `<circle cx="16" cy="-14" r="10" fill="${body}" stroke="${line}" stroke-width="1.5"/><circle cx="19" cy="-16" r="1.8" fill="#222"/>` +
    `<path class="dbill" d="M25 -13 l10 2 l-10 3 z" fill="#f39c12"/>` +
    `</g></g>`
  );
}

export function cowFigure(name = 'cw'): string {
  return (
    `<g class="${name}"><g class="${name}In">` +
    `<g class="ctl"><path d="M-36 -8 q-10 6 -8 18" stroke="#222" stroke-width="3" fill="none"/><circle cx="-44" cy="11" r="3" fill="#222"/></g>` +
    leg('cl1', -22, 10, 20, '#f2f2f2', 7) + leg('cl2', 22, 10, 20, '#f2f2f2', 7) +
    `<rect x="-38" y="-20" width="76" height="38" rx="17" fill="#fff" stroke="#333" stroke-width="1.5"/>` +
    `<path d="M-20 -20 q10 10 0 22 q-14 -4 -12 -18 z M12 -6 q12 -6 16 8 q-10 6 -16 -8 z" fill="#222"/>` +
    `<g class="chd"><path d="M36 -28 l-4 -8 M52 -28 l4 -8" stroke="#c9b27a" stroke-width="3" stroke-linecap="round"/>` +
    `<ellipse cx="44" cy="-18" rx="13" ry="12" fill="#fff" stroke="#333" stroke-width="1.5"/><ellipse cx="48" cy="-10" rx="9" ry="6" fill="#f4a7b9"/>` +
    `<g class="cey"><circle cx="40" cy="-21" r="2" fill="#222"/><circle cx="49" cy="-21" r="2" fill="#222"/></g></g>` +
    `</g></g>`
  );
}

export const TURKEY_FEATHERS: readonly string[] = ['#8a4a1e', '#c0392b', '#e8913a', '#f2c94c', '#e8913a', '#c0392b', '#8a4a1e', '#6a3a14'];

export function turkeyFigure(name = 'tk'): string {
  const fan = TURKEY_FEATHERS.map((c, i) => `<ellipse cx="0" cy="-30" rx="8" ry="26" fill="${c}" transform="rotate(${-70 + 20 * i})"/>`).join('');
  return (
    `<g class="${name}"><g class="${name}In">` +
    `<g class="fan">${fan}</g>` +
    `<path d="M-4 16 v12 M6 16 v12" stroke="#e8913a" stroke-width="3"/>` +
    `<ellipse cx="0" cy="0" rx="18" ry="20" fill="#6a3a14"/>` +
    `<g class="tkhead"><circle cx="6" cy="-24" r="8" fill="#b5835a"/><circle cx="8" cy="-26" r="1.6" fill="#222"/><path d="M13 -24 l6 2 l-6 2 z" fill="#f2c94c"/>` +
    `<path class="snood" d="M12 -22 q3 8 -1 12" stroke="#c0392b" stroke-width="3" fill="none" stroke-linecap="round"/></g>` +
    `</g></g>`
  );
}

export function henFigure(name: string, body = '#fff', outline = '#9a9a9a'): string {
  const wing = body === '#fff' || body === '#ffffff' ? '#ececec' : '#9a5225';
  return (
    `<g class="${name}"><g class="${name}In">` +
    `<g class="hlegs"><path d="M-5 14 v10 M5 14 v10" stroke="#e8913a" stroke-width="3" stroke-linecap="round"/></g>` +
    `<path d="M-22 -4 q-6 -14 4 -14 q16 -2 22 10 q4 16 -12 22 q-16 2 -14 -18 z" fill="${body}" stroke="${outline}" stroke-width="1.5"/>` +
    `<ellipse cx="0" cy="2" rx="20" ry="14" fill="${body}" stroke="${outline}" stroke-width="1.5"/>` +
    `<g class="hw"><ellipse cx="-2" cy="2" rx="11" ry="7" fill="${wing}" stroke="${outline}" stroke-width="1"/></g>` +
    `<circle cx="16" cy="-12" r="9" fill="${body}" stroke="${outline}" stroke-width="1.5"/>` +
    `<path d="M12 -21 q2 -6 5 -1 q3 -5 5 1 z" fill="#e24a3a"/><path d="M24 -12 l7 2 l-7 2 z" fill="#f2a93b"/>` +
    `<circle class="he" cx="18" cy="-13" r="1.6" fill="#222"/><path d="M20 -8 q2 4 0 6" stroke="#e24a3a" stroke-width="2" fill="none"/>` +
    `</g></g>`
  );
}

export function pigFigure(name = 'pg'): string {
  return (
    `<g class="${name}"><g class="${name}In">` +
    leg(`${name}l1`, -14, 8, 14, '#f4a0b4', 6) + leg(`${name}l2`, 14, 8, 14, '#f4a0b4', 6) +
    `<ellipse cx="0" cy="0" rx="28" ry="18" fill="#f7b6c6" stroke="#d27892" stroke-width="1.5"/>` +
    `<path d="M-28 -4 q-8 -2 -6 -8 q4 -2 4 4" stroke="#d27892" stroke-width="2" fill="none"/>` +
    `<g class="${name}h"><circle cx="26" cy="-8" r="13" fill="#f7b6c6" stroke="#d27892" stroke-width="1.5"/><path d="M20 -20 l4 -6 l4 6 z" fill="#f4a0b4"/>` +
    `<ellipse cx="36" cy="-5" rx="6" ry="5" fill="#f08aa6"/><circle cx="35" cy="-5" r="1" fill="#8a3a52"/><circle cx="38" cy="-5" r="1" fill="#8a3a52"/>` +
    `<circle cx="28" cy="-12" r="1.8" fill="#222"/></g>` +
    `</g></g>`
  );
}

export function sheepFigure(name = 'sp'): string {
  const wool = [-18, -6, 6, 18].map((x) => `<circle cx="${x}" cy="-10" r="11" fill="#f6f3ea"/>`).join('');
  return (
    `<g class="${name}"><g class="${name}In">` +
    [-18, -6, 8, 18].map((x, i) => leg(`${name}l${i + 1}`, x, 8, 16, '#333', 4)).join('') +
    `<ellipse cx="0" cy="0" rx="28" ry="16" fill="#f6f3ea" stroke="#cfc8b8" stroke-width="1.5"/>${wool}` +
    `<g class="${name}h"><ellipse cx="30" cy="-8" rx="9" ry="11" fill="#333"/><ellipse cx="22" cy="-14" rx="6" ry="3" fill="#333"/>` +
    `<circle cx="33" cy="-10" r="1.6" fill="#fff"/></g>` +
    `</g></g>`
  );
}

export function chickFigure(name = 'ck'): string {
  return (
    `<g class="${name}"><g class="${name}In">` +
    `<g class="${name}lg"><path d="M-3 9 v6 M3 9 v6" stroke="#e8913a" stroke-width="2" stroke-linecap="round"/></g>` +
    `<circle cx="0" cy="0" r="10" fill="#ffd84a"/><circle cx="7" cy="-8" r="6" fill="#ffd84a"/>` +
    `<g class="${name}w"><ellipse cx="-2" cy="1" rx="5" ry="3.5" fill="#f2c230"/></g>` +
    `<circle cx="8" cy="-9" r="1.2" fill="#222"/><path d="M12 -8 l4 1 l-4 2 z" fill="#e8913a"/>` +
    `</g></g>`
  );
}

export function bunnyFigure(name = 'bn'): string {
  return (
    `<g class="${name}"><g class="${name}In">` +
    `<g class="${name}eb"><ellipse cx="8" cy="-30" rx="4" ry="13" fill="#8a6240" transform="rotate(-12 8 -20)"/></g>` +
    `<g class="${name}bl"><ellipse cx="-10" cy="12" rx="10" ry="4" fill="#7a5434"/></g>` +
    `<ellipse cx="0" cy="0" rx="20" ry="14" fill="#9a6e48"/><circle cx="-20" cy="-2" r="5" fill="#fff"/>` +
    `<g class="${name}fl"><ellipse cx="14" cy="12" rx="6" ry="3" fill="#7a5434"/></g>` +
    `<circle cx="16" cy="-10" r="10" fill="#9a6e48"/><circle cx="20" cy="-12" r="1.6" fill="#222"/><circle cx="25" cy="-8" r="1.5" fill="#e88aa0"/>` +
    `<g class="${name}ef"><ellipse cx="14" cy="-30" rx="4" ry="13" fill="#9a6e48" transform="rotate(8 14 -20)"/><ellipse cx="14" cy="-30" rx="2" ry="9" fill="#e8b4c0" transform="rotate(8 14 -20)"/></g>` +
    `</g></g>`
  );
}
