// A horse's contacts with tap-to-call numbers, and the tick that shows the taps in its call history.
import { localToday } from '../../core/dates';
import { $ } from '../../core/kit/dom';
import { esc } from '../../core/kit/escape';
import type { Unit } from '../../core/state/unit-types';
import { appState } from '../../core/store/records';
import { CONTACT_ROLES } from '../../animals';
import { callHistory } from './call-texts';
import { telLink } from './tel-links';

const CONTACTS: readonly (readonly [role: string, name: string, phone: string])[] = [
  ['vet', 'vet', 'vetPhone'], ['vet2', 'vet2', 'vet2Phone'], ['farrier', 'farrier', 'farrierPhone'],
  ['owner', 'owner', 'ownerPhone'], ['alt', 'alt', 'altPhone'], ['insurer', 'insurer', 'insurerPhone'],
];

/** One line per contact with a number: the role, the name and the number as a tap-to-call link. */
export function horseContacts(unit: Unit): string {
  const card = unit.horse?.card ?? {};
  const lines = CONTACTS.flatMap(([role, nameKey, phoneKey]) => {
    const phone = String(card[phoneKey] ?? '').trim();
    if (!phone) return [];
    const name = String(card[nameKey] ?? '').trim();
    return [`<div class="contact">${esc(CONTACT_ROLES[role] ?? role)}${name ? ` <b>${esc(name)}</b>` : ''} ${telLink(phone, { uid: unit.uid, role, name })}</div>`];
  });
  return lines.length > 0 ? `<div class="contacts">${lines.join('')}</div>` : '';
}

/** The "Show taps that weren't calls" tick draws the history again in place. */
export function wireCallTaps(root: HTMLElement, unit: Unit): void {
  const tick = $<HTMLInputElement>('#callTaps', root);
  tick?.addEventListener('change', () => {
    const box = tick.closest('.callhist');
    if (!box) return;
    const holder = document.createElement('div');
    holder.innerHTML = callHistory(appState, unit, tick.checked, localToday());
    const next = holder.firstElementChild;
    if (!next) return;
    box.replaceWith(next);
    wireCallTaps(next.parentElement ?? root, unit);
  });
}
