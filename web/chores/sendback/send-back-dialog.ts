// A parent sends a check-off back: it is open again, with the reason, and kept in the log.
import { esc } from '../../core/kit/escape';
import { val } from '../../core/kit/date-fields';
import { modal } from '../../core/kit/modal';
import { currentPerson } from '../../core/kit/notes';
import { toast } from '../../core/kit/toast';
import { voiceField, wireVoiceFields } from '../../core/kit/voice-hook';
import { choreUndo } from '../../core/records/chores/check-off';
import type { Chore } from '../../core/state/types/chores';
import { appendEvents, appState } from '../../core/store/records';

export function sendBackDialog(chore: Chore, date: string, after?: () => void): void {
  const done = appState.choreDone.get(`${chore.cid}|${date}`);
  if (!done) return;
  const name = done.by ? appState.people.get(done.by)?.name : undefined;
  const body =
    `<p>${esc(`"${chore.title}" goes back to not done`)}${name ? ` for <b>${esc(name)}</b>` : ''}.</p>` +
    `<label>Why? (They see this)${voiceField('sbWhy', '', 'E.g. still mud in the waterer', true)}</label>` +
    `<p class="muted">Every send-back is kept in the log (Chores › ↩ Sent back).</p>`;
  const box = modal(`Send it back - ${chore.title}`, body, async (b) => {
    await appendEvents(choreUndo({ cid: chore.cid, date, back: true, by: currentPerson(), to: done.by, reason: val(b, '#sbWhy').trim() }));
    toast('Sent back');
    after?.();
    return true;
  }, 'Send it back');
  wireVoiceFields(box);
}
