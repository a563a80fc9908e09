// The barn sheet of all horses (#/horses): feeding, blanketing and turnout on one printable page,
// and the home screen's keep-apart line.
import { esc } from '../../core/kit/escape';
import type { AppState } from '../../core/state/app-state';
import type { Unit } from '../../core/state/unit-types';
import { activeHorses, groupKey, horseName, keepApartPairs } from './horse-list';
import { FEED_SLOTS } from './horse-words';
import { printBar } from './print-bar';
import { degreeWord } from './section-parts';

function pairsText(state: AppState): string {
  return keepApartPairs(state).map((p) => `${horseName(p.a)} + ${horseName(p.b)} (${p.group})`).join(' · ');
}

/** The home screen's line naming the pairs kept in one group although marked apart, or "". */
export function keepApartWarning(state: AppState): string {
  const pairs = pairsText(state);
  if (!pairs) return '';
  return `<p class="warnline"><b class="hwarn">⚠ Keep apart</b> ${esc(pairs)} <a class="small" href="#/horses">Barn sheet</a></p>`;
}

function feedingCard(horses: readonly Unit[]): string {
  const rows = horses.map((u) => {
    const feed = u.horse?.feed ?? [];
    const slots = FEED_SLOTS.map(({ slot }) =>
      `<td>${feed.filter((r) => r[slot].trim()).map((r) => esc(`${r[slot].trim()} ${r.what}`)).join('<br>')}</td>`).join('');
    return `<tr><td>${esc(horseName(u))}</td>${slots}<td>${esc(feed.map((r) => r.note).filter(Boolean).join('; '))}</td></tr>`;
  }).join('');
  return '<div class="card"><h2>🌾 Feeding</h2><table class="tbl"><thead><tr><th>Horse</th><th>Morning</th><th>Midday</th><th>Evening</th><th>Notes</th></tr></thead>' +
    `<tbody>${rows}</tbody></table></div>`;
}

function blanketCard(state: AppState, horses: readonly Unit[]): string {
  const rows = horses.map((u) => {
    const bands = u.horse?.blanket ?? [];
    return `<tr><td>${esc(horseName(u))}${u.horse?.clipped ? ' <i>(clipped)</i>' : ''}</td>` +
      `<td>${bands.length > 0 ? esc(bands.map((b) => `below ${b.below}: ${b.blanket}`).join(' · ')) : '<span class="muted">not set</span>'}</td></tr>`;
  }).join('');
  return `<div class="card"><h2>${esc(`🧥 Blanketing (${degreeWord(state)})`)}</h2><table class="tbl"><thead><tr><th>Horse</th><th>Bands</th></tr></thead>` +
    `<tbody>${rows}</tbody></table></div>`;
}

function turnoutCard(horses: readonly Unit[]): string {
  const groups = new Map<string, { shown: string; names: string[] }>();
  for (const u of horses) {
    const key = groupKey(u.horse?.turnout);
    const entry = groups.get(key) ?? { shown: key ? u.horse!.turnout!.trim() : '(No group)', names: [] };
    entry.names.push(horseName(u));
    groups.set(key, entry);
  }
  return '<div class="card"><h2>🌳 Turnout</h2>' +
    [...groups.values()].map((g) => `<p><b>${esc(g.shown)}</b>: ${esc(g.names.join(', '))}</p>`).join('') + '</div>';
}

export function barnSheetMarkup(state: AppState): string {
  const horses = activeHorses(state);
  const pairs = pairsText(state);
  return '<section class="hpage">' + printBar('#/animals', '‹ Animals') + '<h1>🐴 Barn sheet</h1>' +
    (pairs ? `<div class="warn">${esc(`⚠ Marked to be kept apart but in the same group: ${pairs}`)}</div>` : '') +
    (horses.length > 0 ? feedingCard(horses) + blanketCard(state, horses) + turnoutCard(horses) : '<p class="muted">No horses yet.</p>') +
    '</section>';
}
