// Before an update on a parent device: the reminder to keep an own copy of the records, then `update.ok`.
import { $ } from '../../core/kit/dom';
import { esc } from '../../core/kit/escape';
import { closeModal, modal } from '../../core/kit/modal';
import { toast } from '../../core/kit/toast';
import { isPhoneAgent } from '../../core/bridge';
import { localDateOf, shortDate } from '../../core/dates';
import { lastExport, type LastExport } from '../settings/last-export';
import { appendEvents } from '../../core/store/records';
import type { UpdateGuard } from '../../core/shell/service-registry';
import { settle } from '../../core/kit/save';

export const STALE_EXPORT_DAYS = 30;
const DAY_MS = 86_400_000;

/** The last-export line and whether it is shown as a warning. */
export function lastExportLine(last: LastExport | null, now: number): { text: string; warn: boolean } {
  if (!last) return { text: 'No export from this device yet.', warn: true };
  const days = Math.floor((now - Date.parse(last.at)) / DAY_MS);
  const ago = days <= 0 ? 'today' : days === 1 ? 'yesterday' : `${days} days ago`;
  return { text: `Last export from this device: ${shortDate(localDateOf(last.at))} (${ago}) - ${last.to}`, warn: days > STALE_EXPORT_DAYS };
}

export function updateGuardDialog(running: string, exportAll: () => Promise<string | null>): UpdateGuard {
  const open = (version: string): Promise<boolean> =>
    new Promise((resolve) => {
      const line = lastExportLine(lastExport(), Date.now());
      let settled = false;
      const box = modal(
        `Before you update to ${version}`,
        `<p><b>Make sure you have your own copy of the farm's records.</b> Barnlow keeps a copy on this ${isPhoneAgent ? 'phone' : 'PC'} before each new version runs, and the synced devices hold them too - but your own export, on a USB stick or cloud drive, is the copy you control.</p>` +
          `<p class="${line.warn ? 'warn' : 'muted'}">${esc(line.text)}</p>` +
          `<button class="btn ghost" type="button" id="updExport">📦 Export everything now</button>` +
          `<label class="chk"><input type="checkbox" id="updOwnCopy"> I have my own copy of my records, or I choose to update without one. Keeping a copy is my responsibility.</label>`,
        async () => {
          settled = true;
          await appendEvents({ kind: 'update.ok', data: { from: running, to: version, lastExport: lastExport()?.at ?? null, confirmed: true } });
          resolve(true);
        },
        'Update',
      );
      const save = $<HTMLButtonElement>('#mSave', box);
      if (save) save.disabled = true;
      $<HTMLInputElement>('#updOwnCopy', box)?.addEventListener('change', (e) => {
        if (save) save.disabled = !(e.target as HTMLInputElement).checked;
      });
      const cancel = $('#mCancel', box);
      if (cancel) cancel.textContent = 'Not now';
      cancel?.addEventListener('click', () => {
        if (!settled) resolve(false);
        settled = true;
      }, { capture: true });
      $('#updExport', box)?.addEventListener('click', async () => {
        settled = true;
        closeModal();
        const to = await exportAll();
        if (to) toast('Exported - now you can update');
        setTimeout(() => settle(open(version).then(resolve)), 400);
      });
    });
  return open;
}
