// The parent's sync button: sync now, then when each phone was last heard from.
import { isParentMode } from '../../core/authority/parent-mode';
import { clockNow } from '../../core/clock';
import { $$ } from '../../core/kit/dom';
import { esc } from '../../core/kit/escape';
import { modal } from '../../core/kit/modal';
import { service } from '../../core/shell/service-registry';
import { appState } from '../../core/store/records';
import { phonesHeard } from './phones-heard';

const SYNC_LABEL = '🔄 Sync';
const CLOSED_PHONES = "Phones with Barnlow open get your changes within a minute. A closed phone gets them when it's opened " +
  "(or from its background check, about every 15 minutes). A kid can also press 🔄 Sync now in helper mode.";

/** Only in parent mode on a device where sync is set up; absent otherwise. */
export function syncButton(): string {
  if (!isParentMode() || !service('syncConfig')?.()) return '';
  return `<button type="button" class="btn small syncnow" title="Send your changes and get everyone else's">${SYNC_LABEL}</button>`;
}

function syncReport(): { title: string; html: string } {
  const status = service('syncStatus')?.();
  const failed = status?.state === 'error';
  let html = `<p>${esc(failed ? `⚠ ${status?.msg ?? ''}` : status?.msg || 'Up to date')}</p>`;
  const phones = phonesHeard(appState, clockNow());
  if (phones.length > 0) {
    html += '<h3>Phones last heard from</h3>' +
      phones.map((p) => `<div>${esc(`${p.name}: ${p.age}${p.version ? ` (${p.version})` : ''}`)}</div>`).join('');
  }
  return { title: failed ? "Sync didn't finish" : 'Synced', html: html + `<p class="muted">${esc(CLOSED_PHONES)}</p>` };
}

export function wireSyncButton(root: ParentNode, after: () => void = () => undefined): void {
  for (const button of $$<HTMLButtonElement>('.syncnow', root)) {
    button.addEventListener('click', async () => {
      button.disabled = true;
      button.textContent = '⟳ Syncing…';
      try {
        await service('syncNow')?.();
      } catch {
        // The status says what went wrong.
      }
      button.disabled = false;
      button.textContent = SYNC_LABEL;
      const report = syncReport();
      const box = modal(report.title, report.html, () => {
        after();
        return true;
      }, 'OK');
      const cancel = box.querySelector<HTMLElement>('#mCancel');
      if (cancel) cancel.hidden = true;
    });
  }
}
