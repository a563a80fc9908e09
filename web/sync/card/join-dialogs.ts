// The dialogs that move this device onto a farm: "Join a farm" (a code) and "Recovery key" (the key).
import { $ } from '../../core/kit/dom';
import { esc } from '../../core/kit/escape';
import { modal } from '../../core/kit/modal';
import { refusal } from '../../core/kit/refusal';
import { toast } from '../../core/kit/toast';
import { errorText } from '../../core/error-text';
import { appState } from '../../core/store/records';
import { joinFarm, restoreFromKit } from '../keys/farm-setup';
import { syncConfig } from '../relay/config';
import { onPhoneAgent, plural, shownFarmId } from './card-text';

interface Choice {
  leaveOut: string;
  add: string;
}

/** The choice about this device's own records, when it has any. */
export function recordsChoice(n: number, leaveOutFirst: boolean, texts: Choice, countLine: string): string {
  if (n === 0) return '';
  return (
    `<p>${esc(countLine)}</p>` +
    `<label class="chk"><input type="radio" name="syncKeep" value="out"${leaveOutFirst ? ' checked' : ''}> ${esc(texts.leaveOut)}</label>` +
    `<label class="chk"><input type="radio" name="syncKeep" value="add"${leaveOutFirst ? '' : ' checked'}> ${esc(texts.add)}</label>`
  );
}

function leaveOutChosen(box: HTMLElement): boolean {
  return $<HTMLInputElement>('input[name="syncKeep"][value="out"]', box)?.checked ?? false;
}

function syncingWarning(text: (id: string) => string): string {
  const config = syncConfig();
  return config ? `<p class="warn">${esc(text(shownFarmId(config.farm)))}</p>` : '';
}

export function joinDialog(after: () => void): void {
  const n = appState.log.length;
  const body =
    `<label>Code from the other device (8 letters / Numbers)<input id="syncJoinCode" class="bigcode" autocomplete="off" autocapitalize="characters" placeholder="H4XB-R6TN" maxlength="12"></label>` +
    syncingWarning((id) => `This device is syncing its own farm (ID ${id}). Joining moves it to the other device's farm.`) +
    recordsChoice(
      n,
      onPhoneAgent(),
      {
        leaveOut: "Leave them out - Use the other device's records (This device's are kept in a backup file, not deleted)",
        add: "Add them to the farm too (Only if they're NOT already on the other device - Otherwise you get doubles)",
      },
      `This device already has ${n} ${plural(n, 'record', 'records')}:`,
    ) +
    `<p class="muted">Get the code on the device with your records: Settings › People, devices & sync › Sync phones + PC › Show a code.</p>`;
  modal(
    'Join a farm',
    body,
    async (box) => {
      const code = $<HTMLInputElement>('#syncJoinCode', box)?.value ?? '';
      try {
        const name = await joinFarm(code, leaveOutChosen(box));
        toast(`Joined ${name} - getting the records…`);
        after();
        return true;
      } catch (err) {
        return refusal(errorText(err), '#syncJoinCode');
      }
    },
    'Join',
  );
}

export function recoveryKeyEntryDialog(after: () => void): void {
  const n = appState.log.length;
  const body =
    `<label>Type the recovery key (about 80 letters, in groups of 4)<textarea id="syncKitText" rows="3" class="mono caps" autocomplete="off" placeholder="BARNLOW-XXXX-XXXX-…"></textarea></label>` +
    syncingWarning((id) => `This device is syncing a farm already (ID ${id}). Using a recovery key moves it to the key's farm.`) +
    recordsChoice(
      n,
      true,
      {
        leaveOut: "Leave them out - Use the farm's records (This device's are kept in a backup file, not deleted)",
        add: "Add them to the farm too (Only if they're NOT already in the farm - Otherwise you get doubles)",
      },
      `This device already has ${n} ${plural(n, 'record', 'records')}:`,
    ) +
    `<p class="muted">The key is on the printout or paper you kept from Settings › Sync phones + PC › 🔑 Recovery key. If another phone or PC still works, "Join with a code" from that device is simpler.</p>`;
  modal(
    'Recovery key',
    body,
    async (box) => {
      const typed = $<HTMLTextAreaElement>('#syncKitText', box)?.value ?? '';
      try {
        await restoreFromKit(typed, leaveOutChosen(box));
        toast("Key accepted - getting the farm's records…");
        after();
        return true;
      } catch (err) {
        return refusal(errorText(err), '#syncKitText');
      }
    },
    'Get the farm back',
  );
}
