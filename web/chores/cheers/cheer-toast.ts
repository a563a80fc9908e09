// The pop-up text of the rewards, and whether this device shows rewards at all.
import { esc } from '../../core/kit/escape';
import { devicePrefs } from '../../core/store/device-prefs';

const BIG_MS = 3600;
const SMALL_MS = 2600;

export function cheersOn(): boolean {
  return devicePrefs().cheers !== 'off';
}

export function cheerToast(text: string, big = false, top = false): void {
  for (const old of document.querySelectorAll('.cheerpop')) old.remove();
  const box = document.createElement('div');
  box.className = `cheerpop${big ? ' big' : ''}${top ? ' top' : ''}`;
  box.setAttribute('role', 'status');
  box.innerHTML = esc(text);
  document.body.append(box);
  setTimeout(() => box.remove(), big ? BIG_MS : SMALL_MS);
}
