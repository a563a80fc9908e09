// The "Recovery key" dialog that shows this farm's key, with Copy and Print.
import { $ } from '../../core/kit/dom';
import { esc } from '../../core/kit/escape';
import { modal, tell } from '../../core/kit/modal';
import { toast } from '../../core/kit/toast';
import { localToday } from '../../core/dates';
import { onPhoneAgent } from './card-text';

const PRINT_BLOCK_ID = 'printKit';
const PRINT_CLASS = 'printkit';
const PRINT_LIFE_MS = 60_000;

export function recoveryKeyBody(kit: string, farmName: string, today: string, phone: boolean): string {
  const named = farmName ? `<b>${esc(farmName)}</b>` : 'your farm';
  return (
    `<p>If every phone and PC is lost or broken, this key gets ${named} back from the server - all the records and pictures. Without it, the locked copy on the server can't be opened by anyone.</p>` +
    `<p class="mono bigkey" id="kitText">${esc(kit)}</p><p class="muted">${esc(`${farmName || 'your farm'} · ${today}`)}</p>` +
    `<p><button type="button" class="btn ghost" id="kitCopy">Copy</button>${phone ? '' : ' <button type="button" class="btn ghost" id="kitPrint">Print</button>'}</p>` +
    `<p class="muted">Keep it somewhere safe and private - printed in the farm binder or a fireproof box, or written on paper. Anyone with this key can read your farm's records, so don't text or email it. It never changes, so one copy is enough; check it's still there once a year.</p>` +
    `<p class="muted">To use it: install Barnlow on a new PC or phone, open Settings › People, devices &amp; sync › Sync phones + PC › "I have a recovery key", and type it in. Letters only - O and 0, I and 1 are read the same.</p>`
  );
}

export function printBlock(kit: string, farmName: string, today: string): string {
  return (
    `<div id="${PRINT_BLOCK_ID}"><h1>Barnlow Farm Manager - recovery key</h1>` +
    `<p>${esc(`Farm: ${farmName || 'your farm'} · printed ${today}`)}</p><p class="mono bigkey">${esc(kit)}</p>` +
    `<p>This key gets the farm's records and pictures back from the sync server if every phone and PC is lost. Keep it private - anyone with it can read the records.</p>` +
    `<p>To use it: install Barnlow Farm Manager from the maker's download page, then open Settings › People, devices &amp; sync › Sync phones + PC › "I have a recovery key" and type it in. O and 0, I and 1 are read the same.</p></div>`
  );
}

function printKit(kit: string, farmName: string, today: string): void {
  document.getElementById(PRINT_BLOCK_ID)?.remove();
  document.body.insertAdjacentHTML('beforeend', printBlock(kit, farmName, today));
  document.body.classList.add(PRINT_CLASS);
  const cleanUp = (): void => {
    document.getElementById(PRINT_BLOCK_ID)?.remove();
    document.body.classList.remove(PRINT_CLASS);
    window.removeEventListener('afterprint', cleanUp);
  };
  window.addEventListener('afterprint', cleanUp);
  setTimeout(cleanUp, PRINT_LIFE_MS);
  window.print();
}

export function showRecoveryKey(kit: string, farmName: string): void {
  const today = localToday();
  const box = modal('Recovery key', recoveryKeyBody(kit, farmName, today, onPhoneAgent()), () => true, 'Done');
  const cancel = $('#mCancel', box);
  if (cancel) cancel.hidden = true;
  $('#kitCopy', box)?.addEventListener('click', async () => {
    try {
      await navigator.clipboard.writeText(kit);
      toast('Copied');
    } catch {
      await tell('Recovery key', kit);
    }
  });
  $('#kitPrint', box)?.addEventListener('click', () => printKit(kit, farmName, today));
}
