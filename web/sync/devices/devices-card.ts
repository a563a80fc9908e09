// The "Devices" card: every phone and PC of the farm, who uses it, its version and its rights.
import { esc } from '../../core/kit/escape';
import { MAX_PARENT_PHONES } from '../../core/authority/device-authority';
import type { AppState } from '../../core/state/app-state';
import type { Device } from '../../core/state/types/devices';
import { lastHeardFrom, minutesAgo } from './last-heard';
import { looksLikePC } from './record-device';
import type { DeviceCount } from '../run/device-count';

export const SITTER_PREFIX = 'sitter-';

/** The farm's devices as the card lists them: no farm-sitter links, PCs first, then by name. */
export function listedDevices(state: AppState): Device[] {
  return [...state.devices.values()]
    .filter((d) => !d.dev.startsWith(SITTER_PREFIX))
    .sort((a, b) => (a.kind === b.kind ? a.name.localeCompare(b.name) : a.kind === 'pc' ? -1 : 1));
}

function liveParentPhones(state: AppState): number {
  let n = 0;
  for (const d of state.devices.values()) if (d.kind === 'phone' && d.parent && d.retired === undefined) n++;
  return n;
}

function deviceRow(state: AppState, d: Device, me: string, parentMode: boolean, heard: Map<string, string>): string {
  const retired = d.retired !== undefined;
  const who = d.pid ? state.people.get(d.pid)?.name ?? 'Shared' : 'Shared';
  const self = d.dev === me;
  const name = `${d.kind === 'pc' ? '💻' : '📱'} ${esc(d.name || (d.kind === 'pc' ? 'PC' : 'Phone'))}${self ? ' (This one)' : ''}`;
  let parentCell: string;
  if (retired) parentCell = 'Retired';
  else if (d.kind === 'pc') parentCell = 'Yes (PC)';
  else if (parentMode) {
    const full = !d.parent && liveParentPhones(state) >= MAX_PARENT_PHONES;
    parentCell = `<label class="chk"><input type="checkbox" data-dev-parent="${esc(d.dev)}"${d.parent ? ' checked' : ''}${full ? ' disabled' : ''}> Parent</label>`;
  } else parentCell = d.parent ? 'Yes' : 'No';
  let treatCell: string;
  if (retired) treatCell = '';
  else if (d.kind === 'pc' || d.parent) treatCell = 'Yes';
  else if (parentMode) treatCell = `<label class="chk"><input type="checkbox" data-dev-treat="${esc(d.dev)}"${d.treat ? ' checked' : ''}> Can record</label>`;
  else treatCell = d.treat ? 'Yes' : 'No';
  const buttons = parentMode
    ? `<td><button class="btn ghost small" type="button" data-dev-edit="${esc(d.dev)}">Edit</button>` +
      (self ? '' : retired
        ? ` <button class="btn ghost small" type="button" data-dev-back="${esc(d.dev)}">Bring back</button>`
        : ` <button class="btn ghost small" type="button" data-dev-retire="${esc(d.dev)}" title="Lost, sold or replaced - take it off the farm">Retire</button>`) +
      `</td>`
    : '';
  const rowAttrs = retired ? ` class="retired" title="Retired ${esc(d.retired!.slice(0, 10))} - no longer part of the farm"` : '';
  return (
    `<tr${rowAttrs} data-dev="${esc(d.dev)}"><td>${name}</td><td>${esc(who)}</td><td>${esc(d.ver ?? 'Older')}</td>` +
    `<td>${esc(minutesAgo(heard.get(d.dev)))}</td><td>${parentCell}</td><td>${treatCell}</td>${buttons}</tr>`
  );
}

/** What the relay last said about the farm's devices, or "" before it said anything. */
export function deviceCountLine(count: DeviceCount | null): string {
  if (!count) return '';
  const text = count.limit === null
    ? `Devices syncing with this farm: ${count.devices} (no limit while testing).`
    : `Devices syncing with this farm: ${count.devices} of ${count.limit}.`;
  return `<p class="muted" id="devCount">${esc(text)}</p>`;
}

export function devicesCard(state: AppState, me: string, parentMode: boolean, count: DeviceCount | null = null): string {
  const own = state.devices.get(me);
  const pc = looksLikePC();
  const mayName = parentMode || !own;
  const listed = listedDevices(state);
  const heard = lastHeardFrom(state, listed.map((d) => d.dev));
  const rows = listed.map((d) => deviceRow(state, d, me, parentMode, heard)).join('');
  return (
    `<div class="card" id="devicesCard"><h2>Devices</h2>` +
    `<label>${pc ? "This PC's name" : "This phone's name"}<input id="devName" value="${esc(own?.name ?? '')}" placeholder="${pc ? 'E.g. Office PC' : "E.g. Emma's phone"}"${mayName ? '' : ' disabled'}></label>` +
    `<div class="tablewrap"><table class="tbl devtable"><thead><tr><th>Device</th><th>Who</th><th>Barnlow</th><th>Last heard from</th><th>Parent device</th>` +
    `<th title="Regular phones: may it record treatments? (Parent devices always can)">Treatments</th>${parentMode ? '<th></th>' : ''}</tr></thead>` +
    `<tbody>${rows}</tbody></table></div>` +
    deviceCountLine(count) +
    `<p class="muted">The PC and up to ${MAX_PARENT_PHONES} parent phones can make, assign, edit and remove chores; other phones check chores off. Devices show up here after they sync. The Barnlow column exists from version 0.6.15 on ("Older" = not updated yet; an older phone can miss newer chore settings).</p></div>`
  );
}

