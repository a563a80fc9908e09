// The sync card's last arrivals from other devices, with how long each took.
import { esc } from '../../core/kit/escape';
import type { AppState } from '../../core/state/app-state';
import type { ArrivalNote } from '../../core/store/arrivals';
import { timeWithSeconds, tookText } from './card-text';

const SHOWN_KINDS: ReadonlySet<string> = new Set(['chore.done', 'problem.report', 'eggs']);
const SHOWN = 12;

function fromName(state: AppState, dev: string): string {
  const device = state.devices.get(dev);
  if (device?.name) return device.name;
  const person = device?.pid ? state.people.get(device.pid)?.name : undefined;
  return person || 'another device';
}

export function arrivalsTable(state: AppState, notes: readonly ArrivalNote[]): string {
  const shown = notes.filter((n) => n && SHOWN_KINDS.has(n.kind)).slice(-SHOWN).reverse();
  if (shown.length === 0) return '<p class="muted" id="syncArrivals">Recent arrivals: nothing from another phone / PC yet.</p>';
  const rows = shown
    .map((n) => {
      const text = (v: unknown) => (typeof v === 'string' ? v : '');
      return (
        `<tr><td>${esc(text(n.what))}</td><td>${esc(fromName(state, text(n.dev)))}</td>` +
        `<td>${esc(timeWithSeconds(text(n.made)))}</td><td>${esc(timeWithSeconds(text(n.got)))}</td>` +
        `<td>${esc(tookText(text(n.made), text(n.got)))}</td></tr>`
      );
    })
    .join('');
  return (
    `<div id="syncArrivals"><p class="muted"><b>Recent arrivals</b> - made on the other device, got here, how long it took (the clocks of both must be right):</p>` +
    `<div class="tablewrap"><table class="tbl"><thead><tr><th>What</th><th>From</th><th>Made</th><th>Got here</th><th>Took</th></tr></thead>` +
    `<tbody>${rows}</tbody></table></div></div>`
  );
}
