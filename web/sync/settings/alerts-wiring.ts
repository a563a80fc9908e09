// The "Phone alerts" card's rows of this device: check-off alerts and quiet hours, stored at once.
import { $ } from '../../core/kit/dom';
import { toast } from '../../core/kit/toast';
import { setDevicePrefs } from '../../core/store/device-prefs';

export function wirePhoneAlertsCard(root: ParentNode): void {
  const done = $<HTMLSelectElement>('#sDoneAlerts', root);
  done?.addEventListener('change', () => {
    setDevicePrefs({ doneAlerts: done.value === 'off' ? 'off' : 'on' });
    toast('Saved for this device');
  });
  for (const [id, key] of [['#sQuietFrom', 'quietFrom'], ['#sQuietTo', 'quietTo']] as const) {
    const field = $<HTMLInputElement>(id, root);
    field?.addEventListener('change', () => {
      setDevicePrefs({ [key]: field.value });
      toast('Quiet hours saved for this device');
    });
  }
}
