// The sync card's buttons.
import { $, $$ } from '../../core/kit/dom';
import { esc } from '../../core/kit/escape';
import { ask, tell } from '../../core/kit/modal';
import { toast } from '../../core/kit/toast';
import { errorText } from '../../core/error-text';
import { appState } from '../../core/store/records';
import { makeInvite, recoveryKit, startFarm, stopSync } from '../keys/farm-setup';
import { prettyCode } from '../keys/invite-code';
import { syncConfig } from '../relay/config';
import { DEFAULT_URL } from '../relay/endpoints';
import { syncStatus } from '../relay/sync-status';
import { syncNow } from '../run/sync-run';
import { onPhoneAgent, plural } from './card-text';
import { joinDialog, recoveryKeyEntryDialog } from './join-dialogs';
import { showRecoveryKey } from './recovery-key-dialog';

/** True while an invite code shows on the card. */
let codeShowing = false;
/** True while a code is being made for the card. */
let makingCode = false;

/**
 * True while an invite code shows on the card or is being made: status changes leave the card
 * alone then, so a sync that ends meanwhile does not draw the code away.
 */
export function inviteCodeShowing(): boolean {
  return makingCode || (codeShowing && document.getElementById('syncCodeBox') !== null);
}

function errorLine(root: ParentNode, text: string): void {
  const line = $('#syncErr', root);
  if (line) line.textContent = text;
}

function farmName(): string {
  return syncConfig()?.name || appState.farm.name || '';
}

async function startHere(root: ParentNode, redraw: () => void): Promise<void> {
  const n = appState.log.length;
  const phone = onPhoneAgent();
  const where = phone ? 'phone' : 'PC';
  const first =
    `This makes "${appState.farm.name || 'My farm'}" (${n} ${plural(n, 'record', 'records')} on this ${where}) the farm everyone else joins.\n\n` +
    'Only do this ONCE, on the device that has your records. If another phone or PC is already syncing, press Cancel and use "Join with a code" - starting here would make a second, separate farm.';
  if (!(await ask('Start a NEW synced farm?', first, 'Yes, start the farm here'))) return;
  if (phone && n < 20) {
    const second = `This phone only has ${n} ${plural(n, 'record', 'records')}. If your real records are on the PC, press Cancel, start sync on the PC, and join here with its code.`;
    if (!(await ask('Are you sure?', second, 'Start here anyway'))) return;
  }
  toast('Starting sync…');
  try {
    await startFarm();
    toast('Sync is on');
    redraw();
  } catch (err) {
    redraw();
    errorLine(document, "Couldn't start sync");
    await tell("Sync didn't start", errorText(err));
  }
}

async function testConnection(root: ParentNode): Promise<void> {
  errorLine(root, 'Checking…');
  const url = new URL(syncConfig()?.url ?? DEFAULT_URL);
  url.searchParams.set('a', 'ping');
  try {
    const response = await fetch(url.toString(), { cache: 'no-store' });
    const text = await response.text();
    if (!response.ok) {
      errorLine(root, `Server answered ${response.status}`);
      return;
    }
    const crypto = typeof globalThis.crypto?.subtle === 'object' ? 'yes' : 'NO';
    errorLine(root, `Server OK (${text.slice(0, 40)}). Secure crypto: ${crypto}.`);
  } catch (err) {
    errorLine(root, `Can't reach the sync server: ${errorText(err)}`);
  }
}

async function showCode(root: ParentNode, button: HTMLButtonElement): Promise<void> {
  const place = $('#syncCode', root);
  button.disabled = true;
  button.textContent = 'Making a code…';
  makingCode = true;
  try {
    const code = await makeInvite();
    codeShowing = true;
    if (place) {
      place.innerHTML =
        `<div class="codebox" id="syncCodeBox"><p>Type this on the other phone / PC (Settings › People, devices &amp; sync › Sync phones + PC › Join with a code):</p>` +
        `<p class="bigcode">${esc(prettyCode(code))}</p><p class="muted">Good for 30 minutes.</p></div>`;
    }
  } catch (err) {
    errorLine(root, `Couldn't make a code: ${errorText(err)}`);
  } finally {
    makingCode = false;
  }
  button.disabled = false;
  button.textContent = 'Make another code';
}

async function syncNowButton(root: ParentNode, button: HTMLButtonElement, redraw: () => void): Promise<void> {
  button.disabled = true;
  button.textContent = 'Syncing…';
  await syncNow();
  redraw();
  const status = syncStatus();
  if (status.state === 'error') errorLine(document, `Sync: ${status.msg ?? ''}`);
}

async function showKey(root: ParentNode): Promise<void> {
  const kit = await recoveryKit();
  if (!kit) {
    errorLine(root, "Recovery key: Sync isn't on");
    return;
  }
  showRecoveryKey(kit, farmName());
}

async function stop(redraw: () => void): Promise<void> {
  if (!(await ask('Stop syncing', 'Stop syncing on this device? Its records stay here.', 'Stop'))) return;
  stopSync();
  redraw();
}

export function wireSyncCard(root: ParentNode, redraw: () => void): void {
  codeShowing = false;
  const card = $('#syncCard', root);
  if (!card) return;
  for (const button of $$<HTMLButtonElement>('[data-sync]', card)) {
    button.addEventListener('click', () => {
      const run = async (): Promise<void> => {
        switch (button.dataset.sync) {
          case 'start': return startHere(card, redraw);
          case 'join': return joinDialog(redraw);
          case 'kit': return recoveryKeyEntryDialog(redraw);
          case 'test': return testConnection(card);
          case 'code': return showCode(card, button);
          case 'showkit': return showKey(card);
          case 'now': return syncNowButton(card, button, redraw);
          case 'stop': return stop(redraw);
        }
      };
      run().catch((err: unknown) => errorLine(card, `${button.textContent ?? ''}: ${errorText(err)}`));
    });
  }
}
