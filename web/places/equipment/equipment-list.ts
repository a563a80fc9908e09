// The Equipment page: a card per machine in use, the retired ones folded away.
import { esc } from '../../core/kit/escape';
import { routeHref } from '../../core/shell/location';
import type { AppState } from '../../core/state/app-state';
import { machineCard } from './machine-card';
import { machineList } from './units';

export const EQUIPMENT_ROOT = 'equipPg';

export function equipmentListMarkup(state: AppState, parent: boolean, today: string): string {
  const machines = machineList(state.equip.values());
  const inUse = machines.filter((m) => !m.retired);
  const retired = machines.filter((m) => m.retired);
  return `<section id="${EQUIPMENT_ROOT}" class="equipment">` +
    `<p><a href="${esc(routeHref('locations'))}">‹ Locations</a></p><h1>🚜 Equipment</h1>` +
    `<p class="muted">Tractors, mowers, trucks, saws - their hours or miles, and the service jobs from the owner's manual. ` +
    `Barnlow reminds you when one is due (by date, by hours / miles, or whichever comes first).</p>` +
    (parent
      ? `<p><button type="button" class="btn" data-eq="add">+ Add a machine</button>` +
        (machines.length ? ` <a href="${esc(routeHref('equipment', 'print'))}">🖨 Machine list (insurance / taxes)</a>` : '') + '</p>'
      : '') +
    (inUse.length
      ? inUse.map((m) => machineCard(state, m, today)).join('')
      : `<p class="muted">No machines yet.${parent ? ' Add your tractor, mower or truck - then its service jobs.' : ' A parent adds them.'}</p>`) +
    (retired.length
      ? `<details class="card"><summary>Retired / sold (${retired.length})</summary>${retired.map((m) => machineCard(state, m, today)).join('')}</details>`
      : '') +
    '</section>';
}
