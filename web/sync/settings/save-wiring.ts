// The page's "Save settings" (card and save bar), the save bar itself and the rebreed quick buttons.
import { isParentMode } from '../../core/authority/parent-mode';
import { $, $$ } from '../../core/kit/dom';
import { toast } from '../../core/kit/toast';
import { markTyped } from '../../core/kit/held-typing';
import { clearRefusal, isRefusal } from '../../core/kit/refusal';
import { refuseInCard } from './card-refusal';
import { saveNow } from '../../core/kit/save';
import { appState } from '../../core/store/records';
import { setDevicePrefs } from '../../core/store/device-prefs';
import { hashPin } from '../../core/store/pin';
import { readSettingsForm } from './read-form';
import { checkSettings } from './save-model';

/** Fields whose change shows the save bar. */
const WATCHED =
  '#sFarmName, #sHerdPrefix, #sAddress, #sPhone, #sEmail, #sWebsite, #sUnits, #sHemisphere, #sRebreed, ' +
  'input[name="sRegion"], #sBarn, #sAlertTime, #sSlot-am, #sSlot-mid, #sSlot-pm, #sCheckEarly, #sSurprise, ' +
  'input[name^="sLead-"], input[name="sFeedMode"], #sPin';

/** Shows the save bar; until saved or undone, a change from elsewhere leaves the typed settings on the page. */
function showSaveBar(root: HTMLElement): void {
  const bar = $<HTMLElement>('#saveBar', root);
  if (bar) bar.hidden = false;
  markTyped(root);
}

/** Stores this device's person from "Who uses this phone / PC", when the card is drawn. */
function storePerson(root: HTMLElement): void {
  const person = $<HTMLSelectElement>('#sPerson', root);
  if (person) setDevicePrefs({ person: person.value || null });
}

/**
 * Reads, checks and saves the farm-wide settings as one farm.set; false when a check or the write
 * stopped it. A device not in parent mode may not change the farm's settings (the farm ignores such a
 * farm.set), so it stores only its own settings and says so.
 */
export async function saveSettings(root: HTMLElement): Promise<boolean> {
  clearRefusal(root);
  if (!isParentMode(appState)) {
    storePerson(root);
    toast('Saved for this device');
    return true;
  }
  const checked = checkSettings(readSettingsForm(root, appState));
  if (isRefusal(checked)) return refuseInCard(root, checked);
  const data: Record<string, unknown> = { ...checked.data };
  if (checked.pin !== null) data.pinHash = await hashPin(checked.pin);
  if (!(await saveNow([{ kind: 'farm.set', data }], { toast: 'Settings saved' }))) return false;
  storePerson(root);
  return true;
}

export function wireSaving(root: HTMLElement, redraw: () => void): void {
  for (const field of $$<HTMLInputElement>(WATCHED, root)) {
    field.addEventListener('input', () => showSaveBar(root));
    field.addEventListener('change', () => showSaveBar(root));
  }
  for (const quick of $$<HTMLButtonElement>('[data-rebreed]', root)) {
    quick.addEventListener('click', () => {
      const days = $<HTMLInputElement>('#sRebreed', root);
      if (days) days.value = quick.dataset.rebreed ?? '';
      showSaveBar(root);
    });
  }
  $('#saveBarUndo', root)?.addEventListener('click', redraw);
  for (const button of $$<HTMLButtonElement>('[data-save-settings]', root)) {
    button.addEventListener('click', async () => {
      button.disabled = true;
      const saved = await saveSettings(root);
      button.disabled = false;
      if (saved) redraw();
    });
  }
}
