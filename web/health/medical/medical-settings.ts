// The settings card that turns the medical pop-up off and on for the whole farm.
import { isParentMode } from '../../core/authority/parent-mode';
import { $ } from '../../core/kit/dom';
import { toast } from '../../core/kit/toast';
import { farmSet } from '../../core/records/farm-settings';
import type { AppState } from '../../core/state/app-state';
import type { ShellCard } from '../../core/shell/card-registry';
import { appendEvents, appState } from '../../core/store/records';

export function medicalSettingsCard(state: AppState = appState): string {
  if (!isParentMode(state)) return '';
  return '<div class="card" id="medAckCard"><h2>🩺 Medical entries from helpers</h2>' +
    `<label class="chk"><input type="checkbox" id="medAckOn"${state.farm.medAck === false ? '' : ' checked'}> ` +
    'Pop up on the PC and parent phones to acknowledge them</label>' +
    '<p class="muted">Health checks, treatments and medical care reminders (vaccines, deworming, castrating…) recorded on a helper\'s phone. ' +
    'Routine care - hoof, toenail and teeth trims, the farrier - doesn\'t pop up.</p></div>';
}

export function wireMedicalSettings(root: ParentNode = document): void {
  const tick = $<HTMLInputElement>('#medAckOn', root);
  tick?.addEventListener('change', async () => {
    const on = tick.checked;
    await appendEvents(farmSet({ medAck: on }));
    toast(on ? 'Medical pop-up on' : 'Medical pop-up off');
  });
}

export const medicalSettingsShellCard: ShellCard = {
  key: 'medical',
  order: 6,
  parentOnly: true,
  html: (state) => medicalSettingsCard(state),
  wire: (root) => wireMedicalSettings(root),
};
