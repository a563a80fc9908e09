// The "About" card's buttons: the update check and the trouble log.
import { $ } from '../../core/kit/dom';
import { esc } from '../../core/kit/escape';
import { modal } from '../../core/kit/modal';
import { toast } from '../../core/kit/toast';
import { readTroubleLog } from '../../core/kit/trouble-log';
import { APP_VERSION } from '../../core/version';
import { checkForUpdates } from '../update/check-for-updates';
import { settle } from '../../core/kit/save';

/** The trouble log in a dialog, with a Copy button; it stays open until closed. */
export async function troubleLogDialog(): Promise<void> {
  const text = await readTroubleLog();
  modal(
    '📋 Trouble log',
    `<p>The last few days of what Barnlow noted (times are UTC). Copy it into a message when something goes wrong.</p>` +
      `<textarea id="troubleText" rows="16" readonly class="mono">${esc(text)}</textarea>`,
    async (b) => {
      const area = $<HTMLTextAreaElement>('#troubleText', b);
      try {
        await navigator.clipboard.writeText(area?.value ?? '');
        toast('Copied');
      } catch {
        area?.select();
        toast('Select all and copy');
      }
      return false;
    },
    'Copy',
  );
}

export function wireAboutCard(root: ParentNode): void {
  const out = $<HTMLElement>('#sUpdateOut', root);
  $('#sCheckUpdates', root)?.addEventListener('click', () => {
    if (out) settle(checkForUpdates(APP_VERSION, out));
  });
  $('#sTroubleLog', root)?.addEventListener('click', () => settle(troubleLogDialog()));
}
