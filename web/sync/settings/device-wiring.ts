// Handlers of the device cards: the look, the edges, this device's person, helper mode, and the people list.
import { $, $$ } from '../../core/kit/dom';
import { ask } from '../../core/kit/modal';
import { clearRefusal, refusal } from '../../core/kit/refusal';
import { refuseInCard } from './card-refusal';
import { toast } from '../../core/kit/toast';
import { applyRoleWords } from '../../core/role-words';
import { applyTheme } from '../../core/shell/theme';
import { render } from '../../core/shell/render';
import { service } from '../../core/shell/service-registry';
import { setDevicePrefs } from '../../core/store/device-prefs';
import { appState } from '../../core/store/records';
import { edgeValue } from './device-cards';
import { settle } from '../../core/kit/save';
import { holdWhileTyping } from '../../core/kit/held-typing';

export const HELPER_NEEDS_YOUTH = "First pick the kid in 'Who uses this phone / PC' (Add them under People as Youth).";
export const HELPER_NO_PIN =
  'No parent PIN is set yet - Anyone could leave helper mode. Switch anyway? (Set a PIN above and Save first to lock it.)';

export function wireThemeCard(root: ParentNode, redraw: () => void): void {
  for (const chip of $$<HTMLButtonElement>('#themeCard [data-theme]', root)) {
    chip.addEventListener('click', () => {
      setDevicePrefs({ theme: chip.dataset.theme ?? 'light' });
      applyTheme();
      redraw();
    });
  }
}

async function switchToHelperMode(root: ParentNode): Promise<void> {
  const card = $<HTMLElement>('#thisDeviceCard', root);
  if (card) clearRefusal(card);
  const pid = $<HTMLSelectElement>('#sPerson', root)?.value ?? '';
  const person = pid ? appState.people.get(pid) : undefined;
  if (!person || person.role !== 'youth') {
    if (card) refuseInCard(card, refusal(HELPER_NEEDS_YOUTH, '#sPerson'));
    return;
  }
  if (!appState.farm.pinHash && !(await ask('Helper mode', applyRoleWords(HELPER_NO_PIN), 'Switch anyway'))) return;
  setDevicePrefs({ person: pid, youth: true });
  render();
}

export function wireThisDeviceCard(root: ParentNode): void {
  for (const [id, key] of [['#sEdgeTop', 'edgeTop'], ['#sEdgeBot', 'edgeBot']] as const) {
    const field = $<HTMLInputElement>(id, root);
    if (field) holdWhileTyping(field);
    field?.addEventListener('change', () => {
      const value = edgeValue(field.value);
      field.value = String(value);
      setDevicePrefs({ [key]: value });
      applyTheme();
    });
  }
  const person = $<HTMLSelectElement>('#sPerson', root);
  person?.addEventListener('change', () => {
    setDevicePrefs({ person: person.value || null });
    toast('Saved for this device');
  });
  const also = $$<HTMLInputElement>('input[name="sAlso"]', root);
  for (const box of also) {
    box.addEventListener('change', () => {
      setDevicePrefs({ also: also.filter((b) => b.checked).map((b) => b.value) });
      toast('Saved for this phone');
    });
  }
  $('#sHelperMode', root)?.addEventListener('click', () => settle(switchToHelperMode(root)));
}

export function wirePeopleCard(root: ParentNode): void {
  const open = service('personForm');
  if (!open) return;
  $('#sAddPerson', root)?.addEventListener('click', () => open(null));
  for (const row of $$<HTMLElement>('#peopleCard [data-person]', root)) {
    row.addEventListener('click', () => {
      if (row.closest('.locked')) return;
      const person = appState.people.get(row.dataset.person ?? '');
      if (person) open(person);
    });
  }
}
