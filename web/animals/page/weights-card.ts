// The Weights card: every weighing, newest first, with the gain since the weight before.
import { shortDate } from '../../core/dates';
import { fixButtons } from '../../core/fixes/fix-buttons';
import { esc } from '../../core/kit/escape';
import { formatWeight } from '../../core/queries/weight-units';
import { lastDailyGain, weightsOf } from '../../core/queries/weights';
import type { AppState } from '../../core/state/app-state';
import type { Unit } from '../../core/state/unit-types';

export function gainLine(state: AppState, uid: string): string {
  const gain = lastDailyGain(state, uid);
  if (gain === null) return '';
  return `Gaining ${formatWeight(Math.abs(gain), state.farm.units)} a day${gain < 0 ? ' (LOSING)' : ''} since the weight before.`;
}

export function weightsCard(state: AppState, unit: Unit, today: string): string {
  const list = weightsOf(state, unit.uid).reverse();
  if (list.length === 0) return '<section class="card"><h3>Weights</h3><p class="muted">No weights yet.</p></section>';
  const rows = list.map((w) => {
    const weight = formatWeight(w.kg, state.farm.units) + (w.sample > 0 ? ` (Avg of ${w.sample})` : '');
    return `<tr><td>${esc(shortDate(w.date, today))}</td><td>${esc(weight)}</td><td>${esc(w.note)}${fixButtons(w.id, state)}</td></tr>`;
  });
  const gain = gainLine(state, unit.uid);
  return `<section class="card"><h3>Weights</h3><table class="tbl"><thead><tr><th>Date</th><th>Weight</th><th></th></tr></thead>` +
    `<tbody>${rows.join('')}</tbody></table>${gain ? `<p class="muted">${esc(gain)}</p>` : ''}</section>`;
}
