// The cards of this device: "Light / Dark mode", "This device" (person, helper mode, PIN) and "People".
import { esc } from '../../core/kit/escape';
import type { AppState } from '../../core/state/app-state';
import { devicePrefs } from '../../core/store/device-prefs';
import { isParentMode } from '../../core/authority/parent-mode';
import { LOCKED_LINE } from './locking';

export const THEME_CHIPS: readonly [string, string][] = [
  ['light', '☀ Light'],
  ['dark', '🌙 Dark'],
  ['auto', 'Same as the phone / PC'],
];

export const EDGE_MAX = 120;

/** An edge value as typed: a whole number within 0 to 120, 0 when unreadable. */
export function edgeValue(text: string): number {
  const n = Math.trunc(Number(text.trim()));
  if (!Number.isFinite(n) || text.trim() === '') return 0;
  return Math.min(EDGE_MAX, Math.max(0, n));
}

export function themeCard(): string {
  const theme = devicePrefs().theme;
  return (
    `<div class="card" id="themeCard"><h2>Light / Dark mode</h2><div class="chips">` +
    THEME_CHIPS.map(([key, label]) => `<button type="button" class="chip${theme === key ? ' on' : ''}" data-theme="${key}">${esc(label)}</button>`).join('') +
    `</div><p class="muted">Also in the ☰ menu. Each phone / PC keeps its own choice.</p></div>`
  );
}

export function peopleCard(state: AppState): string {
  const people = [...state.people.values()];
  const rows = people
    .map(
      (p) =>
        `<div class="personrow" data-person="${esc(p.pid)}"><span class="dot" style="background:${esc(p.color)}"></span> <b>${esc(p.name)}</b> ` +
        `<small>${p.role === 'youth' ? 'Youth' : 'Parent / Adult'}${p.program ? ' · ' + esc(p.program) : ''}${p.club ? ' · ' + esc(p.club) : ''}${p.active ? '' : ' · inactive'}</small> ` +
        `<button class="btn ghost small" type="button" data-edit-person="${esc(p.pid)}">Edit</button></div>`,
    )
    .join('');
  return (
    `<div class="card" id="peopleCard"><h2>People <button class="btn small" type="button" id="sAddPerson">+ Add</button></h2>` +
    (rows || `<p class="muted">Add your family - Chores can be given to someone, and kids get their own "My chores" screen and 4-H / FFA record book.</p>`) +
    `</div>`
  );
}

export function thisDeviceCard(state: AppState): string {
  const prefs = devicePrefs();
  const active = [...state.people.values()].filter((p) => p.active);
  const youths = active.filter((p) => p.role === 'youth');
  const also = new Set(Array.isArray(prefs.also) ? prefs.also : []);
  const pinSet = typeof state.farm.pinHash === 'string' && state.farm.pinHash !== '';
  return (
    `<div class="card" id="thisDeviceCard"><h2>This device</h2>` +
    `<label>Extra space at the top (px)<input id="sEdgeTop" inputmode="numeric" value="${esc(prefs.edgeTop)}"></label>` +
    `<label>Extra space at the bottom (px)<input id="sEdgeBot" inputmode="numeric" value="${esc(prefs.edgeBot)}"></label>` +
    `<p class="muted">If the top of Barnlow sits under the clock, or the bottom under the phone's buttons, add a little space here (Try 16-48).</p>` +
    `<label>Who uses this phone / PC <select id="sPerson"><option value="">- Shared / Me -</option>` +
    active.map((p) => `<option value="${esc(p.pid)}"${prefs.person === p.pid ? ' selected' : ''}>${esc(p.name)}</option>`).join('') +
    `</select></label>` +
    (youths.length
      ? `<fieldset><legend>Also show chores for (Helper mode on this phone)</legend>` +
        youths.map((p) => `<label class="chk"><input type="checkbox" name="sAlso" value="${esc(p.pid)}"${also.has(p.pid) ? ' checked' : ''}> ${esc(p.name)}</label>`).join('') +
        `<p class="muted">For a younger kid who helps: their chores show on this phone too.</p></fieldset>`
      : '') +
    `<button class="btn ghost" type="button" id="sHelperMode">Switch this device to helper mode</button>` +
    `<p class="muted">Helper mode shows only that kid's chores and activity log. Leaving it needs the parent PIN.</p>` +
    pinField(pinSet, isParentMode(state)) +
    `</div>`
  );
}

/** The parent PIN: set on the PC or a parent phone only, so a helper's or a child's device shows it locked. */
function pinField(pinSet: boolean, parentMode: boolean): string {
  return (
    `<label>${pinSet ? 'Parent PIN (Set - Type a new one to change it)' : 'Parent PIN (Not set)'}` +
    `<input id="sPin" type="password" inputmode="numeric" autocomplete="new-password" placeholder="4+ digits"${parentMode ? '' : ' disabled'}></label>` +
    (parentMode ? '' : `<p class="lockline muted" id="sPinLocked">${esc(LOCKED_LINE)}</p>`)
  );
}
