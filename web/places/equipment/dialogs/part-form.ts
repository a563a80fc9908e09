// A part kept on the shelf for a machine: its number, how many, the low mark and the job that uses it.
import { isParentMode } from '../../../core/authority/parent-mode';
import { val } from '../../../core/kit/date-fields';
import { $ } from '../../../core/kit/dom';
import { esc } from '../../../core/kit/escape';
import { ask, closeModalRender, modal, tell } from '../../../core/kit/modal';
import { refusal } from '../../../core/kit/refusal';
import { toast } from '../../../core/kit/toast';
import { saveNow } from '../../../core/kit/save';
import { equipPart } from '../../../core/records/equipment/service';
import type { AppState } from '../../../core/state/app-state';
import type { Equipment, Part } from '../../../core/state/types/equipment';
import { appendEvents, newId } from '../../../core/store/records';
import { AMOUNT, typedNumber } from '../../../shared/typed-number';
import { settle } from '../../../core/kit/save';

export function partForm(state: AppState, machine: Equipment, part: Part | null): void {
  if (!isParentMode(state)) {
    settle(tell('Parent devices only', 'Parts are added on the PC or a parent phone.'));
    return;
  }
  const jobs = machine.jobs.filter((j) => !j.gone);
  const body =
    `<label>Part<input id="ptName" type="text" value="${esc(part?.name ?? '')}" placeholder="E.g. Oil filter, Mower deck belt, Shear pins"></label>` +
    `<label>Part number<input id="ptNo" type="text" value="${esc(part?.partNo ?? '')}" placeholder="From the old part, the box or the manual"></label>` +
    `<label>How many on hand<input id="ptQty" type="text" inputmode="numeric" value="${esc(part?.qty ?? 1)}"></label>` +
    `<label>Tell me when down to<input id="ptMin" type="text" inputmode="numeric" value="${esc(part?.min ?? '')}" placeholder="E.g. 1 (blank = don't)"></label>` +
    (jobs.length
      ? `<label>Used by the job<select id="ptJob"><option value="">-</option>${jobs.map((j) => `<option value="${esc(j.jid)}"${part?.jid === j.jid ? ' selected' : ''}>${esc(j.title)}</option>`).join('')}</select></label>` +
        `<p class="muted">✓ Done on that job takes one off the count.</p>`
      : '') +
    (part ? `<p><button type="button" class="btn ghost" id="ptRemove">🗑 Remove this part</button></p>` : '');
  const box = modal(`${part ? 'Part' : 'Add a part'} - ${machine.name}`, body, async (b) => {
    const name = val(b, '#ptName');
    if (!name) {
      return refusal('Type what the part is.', '#ptName');
    }
    const qty = typedNumber(val(b, '#ptQty'), AMOUNT) ?? 0;
    const min = typedNumber(val(b, '#ptMin'), AMOUNT);
    if (!(qty >= 0) || (min !== null && !(min >= 0))) {
      return refusal('Type a number.', qty >= 0 ? '#ptMin' : '#ptQty');
    }
    const jid = jobs.length ? val(b, '#ptJob') || null : (part?.jid ?? null);
    await appendEvents(equipPart({ eid: machine.eid, pid: part?.pid ?? newId(), name, partNo: val(b, '#ptNo'), qty: Math.round(qty), min: min === null ? null : Math.round(min), jid }));
    toast('Saved');
    return true;
  });
  $('#ptRemove', box)?.addEventListener('click', async () => {
    if (!part || !(await ask('Remove part', `Remove ${part.name}?`, 'Remove'))) return;
    if (!(await saveNow([equipPart({ eid: machine.eid, pid: part.pid, gone: true })], { toast: 'Removed' }))) return;
    closeModalRender();
  });
}
