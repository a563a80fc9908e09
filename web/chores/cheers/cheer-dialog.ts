// The parent's cheer dialog: a quick chip or their own words, sent to the child's phone; or taken back.
import { isParentMode } from '../../core/authority/parent-mode';
import { $, $$ } from '../../core/kit/dom';
import { esc } from '../../core/kit/escape';
import { closeModalRender, modal } from '../../core/kit/modal';
import { currentPerson } from '../../core/kit/notes';
import { toast } from '../../core/kit/toast';
import { voiceField, wireVoiceFields } from '../../core/kit/voice-hook';
import { choreCheer } from '../../core/records/chores/day-marks';
import { service } from '../../core/shell/service-registry';
import { appendEvents, appState } from '../../core/store/records';
import { cheerOf } from './cheer-markup';
import { CHEER_MAX_CHARS, QUICK_CHEERS } from './reward-words';

export function cheerDialogParts(name: string, title: string): { title: string; line: string } {
  return {
    title: `👍 ${name ? `To ${name}` : 'Cheer'} - ${title || 'Chore'}`,
    line: name ? `${name} gets it on their phone, and it shows next time the chore comes up.`
      : 'They get it on the phone, and it shows next time the chore comes up.',
  };
}

function syncSoon(): void {
  try {
    void Promise.resolve(service('syncNow')?.()).catch(() => undefined);
  } catch {
    // A sync that can't start now runs on its own later.
  }
}

export function cheerDialog(cid: string, date: string, to: string | null): void {
  if (!isParentMode()) return;
  const name = to ? appState.people.get(to)?.name ?? '' : '';
  const existing = cheerOf(appState, cid, date);
  const parts = cheerDialogParts(name, appState.chores.get(cid)?.title ?? '');
  const body = `<p>${esc(parts.line)}</p><div class="bar">` +
    QUICK_CHEERS.map((c) => `<button type="button" class="chip qcheer" data-qc="${esc(c)}">${esc(c)}</button>`).join('') +
    `</div><label>Or say it your way${voiceField('cheerMsg', existing?.msg ?? '', 'E.g. The waterers look great - thank you!')}</label>` +
    (existing ? `<p><button type="button" class="mini" id="cheerBack">Take it back</button></p>` : '');
  const box = modal(parts.title, body, async (b) => {
    const msg = ($<HTMLInputElement | HTMLTextAreaElement>('#cheerMsg', b)?.value ?? '').trim().slice(0, CHEER_MAX_CHARS);
    if (!msg) {
      toast('Pick one or type a message');
      return false;
    }
    await appendEvents(choreCheer({ cid, date, to, by: currentPerson(), msg }));
    toast(`Sent${name ? ` to ${name}` : ''}`);
    syncSoon();
    return true;
  }, 'Send it');
  wireVoiceFields(box);
  for (const chip of $$<HTMLButtonElement>('.qcheer', box)) {
    chip.addEventListener('click', () => {
      const field = $<HTMLInputElement | HTMLTextAreaElement>('#cheerMsg', box);
      if (field) field.value = chip.dataset.qc ?? '';
      for (const other of $$('.qcheer', box)) other.classList.toggle('on', other === chip);
    });
  }
  $('#cheerBack', box)?.addEventListener('click', async () => {
    await appendEvents(choreCheer({ cid, date, undo: true }));
    closeModalRender();
    toast('Taken back');
  });
}

/** The 👍 buttons under a root. */
export function wireCheers(root: ParentNode): void {
  for (const b of $$<HTMLButtonElement>('[data-cheer]', root)) {
    b.addEventListener('click', () => cheerDialog(b.dataset.cheer ?? '', b.dataset.cheerdate ?? '', b.dataset.cheerto || null));
  }
}
