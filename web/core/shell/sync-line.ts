// The menu's sync line and the children's sync card.
import { esc } from '../kit/escape';
import { $ } from '../kit/dom';
import { toast } from '../kit/toast';
import { APP_VERSION } from '../version';
import { service, type SyncStatus } from './service-registry';
import { settle } from '../kit/save';

function pad2(n: number): string {
  return String(n).padStart(2, '0');
}

function syncedAt(last: SyncStatus['last']): string {
  if (last === null || last === undefined || last === '') return '';
  const t = new Date(last);
  return Number.isNaN(t.getTime()) ? '' : ` ${t.getHours()}:${pad2(t.getMinutes())}`;
}

function statusText(status: SyncStatus): string {
  if (status.state === 'error') return `⚠ Sync: ${status.msg ?? ''}`;
  if (status.state === 'busy') return '⟳ Syncing…';
  if (status.state === 'ok' && status.last) return `✓ Synced${syncedAt(status.last)}`;
  return 'Sync on';
}

/** The menu's sync line; empty while this device has no sync set up. */
export function syncLine(): string {
  const config = service('syncConfig')?.();
  if (!config) return '';
  const status = service('syncStatus')?.() ?? { state: 'off' };
  return `<a href="#/settings/people" class="syncline ${esc(status.state)}">${esc(statusText(status))}</a>`;
}

async function runSyncNow(button: HTMLButtonElement, syncNow: () => Promise<unknown>): Promise<void> {
  button.disabled = true;
  button.textContent = '⟳ Syncing…';
  try {
    await syncNow();
    const status = service('syncStatus')?.() ?? { state: 'off' };
    if (status.state === 'error') toast(`Sync: ${status.msg ?? ''}`);
    else if (status.got) toast(`Got ${status.got} new`);
    else toast('Up to date');
  } finally {
    button.disabled = false;
    button.textContent = '🔄 Sync now';
  }
}

/** On the children's page (an element of class `youth`), adds the sync card with the version. */
export function kidsSyncCard(): void {
  const youth = $('.youth');
  if (!youth) return;
  const syncNow = service('syncNow');
  const checkForUpdates = service('checkForUpdates');
  const line = syncLine() || '<span class="muted">Sync is off on this phone</span>';
  const card = document.createElement('div');
  card.className = 'card ysync';
  card.innerHTML =
    `<p>${line}</p><p>` +
    (syncNow ? '<button type="button" class="btn ghost" id="ySync">🔄 Sync now</button> ' : '') +
    (checkForUpdates ? '<button type="button" class="btn ghost" id="yUpd">⬆ Check for updates</button>' : '') +
    `</p><p class="muted" id="yUpdOut"></p><p class="muted">Barnlow ${esc(APP_VERSION)}</p>`;
  const center = $('p.center', youth);
  if (center) center.before(card);
  else youth.append(card);
  const syncButton = $<HTMLButtonElement>('#ySync', card);
  if (syncButton && syncNow) syncButton.addEventListener('click', () => settle(runSyncNow(syncButton, syncNow)));
  const out = $('#yUpdOut', card);
  $('#yUpd', card)?.addEventListener('click', () => {
    if (out) void checkForUpdates?.(APP_VERSION, out);
  });
}
