// The Settings card "Sync phones + PC": turning sync on, how it is doing, codes, keys and stopping.
import { esc } from '../../core/kit/escape';
import type { AppState } from '../../core/state/app-state';
import type { ArrivalNote } from '../../core/store/arrivals';
import type { SyncConfig } from '../relay/config';
import type { SyncStatus } from '../relay/sync-status';
import { arrivalsTable } from './arrivals-table';
import { shortTime, shownFarmId } from './card-text';

export const SYNC_CARD_ID = 'syncCard';
const TITLE = 'Sync phones + PC';

/** What the card is drawn from. */
export interface SyncCardView {
  state: AppState;
  config: SyncConfig | null;
  status: SyncStatus;
  arrivals: readonly ArrivalNote[];
  parentMode: boolean;
  phone: boolean;
  defaultUrl: string;
}

const ERROR_LINE = '<p class="bad" id="syncErr"></p>';

function offCard(phone: boolean): string {
  const start = phone
    ? '<p><button type="button" class="btn" data-sync="join">Join with a code</button></p>' +
      `<p class="muted">Your farm's records are on the PC? Start sync there, then join here with the code it shows.</p>` +
      `<p><button type="button" class="btn ghost small" data-sync="start">This phone has the farm's records - Start here instead</button></p>`
    : '<p><button type="button" class="btn" data-sync="start">Start syncing this farm</button> ' +
      '<button type="button" class="btn" data-sync="join">Join with a code</button></p>';
  return (
    `<div class="card" id="${SYNC_CARD_ID}"><h2>${TITLE}</h2>` +
    `<p>Keep this farm the same on your PC and every phone - Records, pedigrees, chores and pictures. Kids' check-offs and photos reach your phone.</p>` +
    start +
    '<p><button type="button" class="btn ghost small" data-sync="test">Test the connection</button> ' +
    '<button type="button" class="btn ghost small" data-sync="kit">I have a recovery key</button></p>' +
    ERROR_LINE +
    `<p class="muted">Start on ONE device (The one with your records, usually the PC). It shows an 8-letter code; type that code on each phone with "Join with a code". Records are locked on the device before they're sent - The server can't read them.</p></div>`
  );
}

function chip(state: unknown): string {
  if (state === 'error') return '<span class="chip syncchip problem">problem</span>';
  if (state === 'busy') return '<span class="chip syncchip">syncing</span>';
  return '<span class="chip syncchip on">on</span>';
}

const CODE_BUTTON = '<button type="button" class="btn ghost" data-sync="code">Show a code (To add a phone / PC)</button>';
const KEY_BUTTON = '<button type="button" class="btn ghost" data-sync="showkit">🔑 Recovery key</button>';
const CODE_PLACE = '<div id="syncCode"></div>';

function onCard(v: SyncCardView, config: SyncConfig): string {
  const failed = v.status.state === 'error';
  const name = config.name || v.state.farm.name || '';
  const msg = typeof v.status.msg === 'string' ? v.status.msg : '';
  let html =
    `<div class="card" id="${SYNC_CARD_ID}"><h2>${TITLE} ${chip(v.status.state)}</h2>` +
    `<p>${failed ? '⚠' : '✓'} Synced with <b>${esc(name)}</b> - It happens by itself.<br>` +
    `<span class="muted">Last sync ${esc(shortTime(v.status.last))}${msg ? ` · ${esc(msg)}` : ''}</span></p>`;
  html += failed
    ? `<p class="bad" id="syncErr">${esc(`${msg} - Barnlow keeps trying; nothing is lost meanwhile.`)}</p>`
    : ERROR_LINE;
  if (v.parentMode) html += `<p>${CODE_BUTTON} ${KEY_BUTTON}</p>${CODE_PLACE}`;
  html +=
    `<details class="syncmore"${failed ? ' open' : ''}><summary>More</summary>` +
    `<p>Farm ID <b>${esc(shownFarmId(config.farm))}</b> - Every phone and PC on the same farm shows the same Farm ID. Different IDs = different farms (Fix: "Enter a code" on the device that's wrong).</p>` +
    '<p><button type="button" class="btn ghost small" data-sync="now">Sync now</button> ' +
    '<button type="button" class="btn ghost small" data-sync="test">Test the connection</button></p>';
  if (!v.parentMode) html += `<p>${CODE_BUTTON}</p>${CODE_PLACE}`;
  html +=
    `<p><button type="button" class="btn ghost small" data-sync="join">Enter a code (Join another device's farm)</button> ` +
    '<button type="button" class="btn ghost small" data-sync="kit">Enter a recovery key</button>' +
    (v.parentMode ? '' : ` ${KEY_BUTTON}`) +
    '</p>' +
    arrivalsTable(v.state, v.arrivals) +
    `<p class="muted">Server: ${esc(config.url)}${config.url === v.defaultUrl ? '' : ' (moves to the default server by itself)'}</p>` +
    '<p><button type="button" class="btn ghost small" data-sync="stop">Stop syncing on this device</button></p>' +
    `<p class="muted">Stopping keeps every record on this device; it just stops sending and getting.</p></details></div>`;
  return html;
}

export function syncCard(v: SyncCardView): string {
  return v.config ? onCard(v, v.config) : offCard(v.phone);
}
