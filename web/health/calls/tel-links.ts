// Phone numbers as tap-to-call links: a tap records the call, then dials through the phone shell,
// the desktop host (which hands the number to the phone app linked to the PC) or a plain "tel:" link.
import { callHost, callPhone, inHost, isPhoneAgent, phoneBridge } from '../../core/bridge';
import { $$ } from '../../core/kit/dom';
import { esc } from '../../core/kit/escape';
import { tell } from '../../core/kit/modal';
import { saveNow } from '../../core/kit/save';
import { toast } from '../../core/kit/toast';
import { newId } from '../../core/store/records';
import { markCallAsked } from './calls-asked';
import { settle } from '../../core/kit/save';

export interface CallTarget {
  number: string;
  uid?: string | null;
  role?: string;
  name?: string;
}

export interface CallNoteFields {
  made: boolean;
  why: string;
  text: string;
  appt?: string | null;
  apptTime?: string;
  discarded?: boolean;
}

/** The number with every character but digits, "+", "*" and "#" removed. */
export function phoneDigits(text: string): string {
  return String(text ?? '').replace(/[^0-9+*#]/g, '');
}

/** A tap-to-call link when the number has dialling digits, else the number as plain text. */
export function telLink(number: string, who: { uid?: string | null; role?: string; name?: string } = {}): string {
  const digits = phoneDigits(number);
  if (!/[0-9]/.test(digits)) return esc(number);
  return `<a class="tel" href="tel:${esc(digits)}" data-tel="${esc(digits)}" data-uid="${esc(who.uid ?? '')}" ` +
    `data-role="${esc(who.role ?? '')}" data-name="${esc(who.name ?? '')}" data-shown="${esc(number)}">📞 ${esc(number)}</a>`;
}

/** A phone of its own: the shell's bridge, or a phone's browser. */
const phoneLike = (): boolean => phoneBridge() !== undefined || isPhoneAgent;

function goTo(address: string): void {
  window.location.href = address;
}

/** Dials: the shell, the desktop host, else a "tel:" link. */
export async function dialNumber(number: string): Promise<void> {
  const digits = phoneDigits(number);
  if (callPhone('dial', digits).ok) return;
  if (inHost && !phoneLike()) {
    try {
      await callHost('open_tel', { number: digits });
      toast(`Sent to your phone app - or call ${number}`);
    } catch {
      await tell('Call from your phone', number);
    }
    return;
  }
  goTo(`tel:${digits}`);
}

/** A text to the owner: the shell, the PC's clipboard, else an "sms:" link. */
export async function textOwner(number: string, text: string): Promise<void> {
  const digits = phoneDigits(number);
  if (callPhone('sms', digits, text).ok) return;
  if (inHost && !phoneLike()) {
    try {
      await navigator.clipboard.writeText(text);
      toast('Copied - paste it in a text to the owner');
    } catch {
      await tell('Text for the owner', text);
    }
    return;
  }
  goTo(`sms:${digits}?body=${encodeURIComponent(text)}`);
}

/** Records the call (and its note when given) as one batch, then dials whatever the write did. */
export async function logCall(call: CallTarget, note?: CallNoteFields): Promise<void> {
  const id = newId();
  const records = [{ kind: 'call.out', data: { id, number: call.number, uid: call.uid ?? null, role: call.role ?? '', name: call.name ?? '' } }];
  if (note) records.push({ kind: 'call.note', data: { id, ...note } as never });
  if (note) markCallAsked(id);
  await saveNow(records);
  await dialNumber(call.number);
}

/** Every tap-to-call link under the root records the call and dials, without following the link. */
export function wireTelLinks(root: ParentNode): void {
  for (const link of $$<HTMLAnchorElement>('a.tel[data-tel]', root)) {
    link.addEventListener('click', (event) => {
      event.preventDefault();
      settle(logCall({
        number: link.dataset.shown || link.dataset.tel || '',
        uid: link.dataset.uid || null,
        role: link.dataset.role ?? '',
        name: link.dataset.name ?? '',
      }));
    });
  }
}
