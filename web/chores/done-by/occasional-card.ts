// The folding card of chores without a schedule, logged whenever they are done.
import { shortDate } from '../../core/dates';
import { esc } from '../../core/kit/escape';
import type { AppState } from '../../core/state/app-state';
import { lastDone, occasionalChores, type ChoreDue } from '../../core/queries/chore-schedule';

/** Nothing when the person (or everyone) has no occasional chores. */
export function occasionalCard(state: AppState, person: string | null, today: string, card: (item: ChoreDue) => string, cls = 'hcard'): string {
  const items = occasionalChores(state, today, person);
  if (items.length === 0) return '';
  const rows = items.map((item) => {
    let html = card(item);
    if (!item.done) {
      const last = lastDone(state, item.chore.cid);
      const who = last?.by ? state.people.get(last.by)?.name : undefined;
      html += `<div class="muted occlast">${esc(last ? `Last done ${shortDate(last.date, today)}${who ? ` by ${who}` : ''}` : 'Not done yet')}</div>`;
    }
    return `<div class="occrow">${html}</div>`;
  }).join('');
  const open = items.some((item) => item.done) ? ' open' : '';
  return `<details class="${esc(cls)} occcard"${open}><summary><b>🗂 Occasional chores</b> ` +
    `<span class="muted">${esc(`${items.length} · Tap ✓ when it's done`)}</span></summary>${rows}</details>`;
}
