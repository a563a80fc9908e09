// A machine's service job: what it is and how often, by hours or miles, by days, or both.
import { isParentMode } from '../../../core/authority/parent-mode';
import { val } from '../../../core/kit/date-fields';
import { $, $$ } from '../../../core/kit/dom';
import { esc } from '../../../core/kit/escape';
import { ask, closeModalRender, modal, tell } from '../../../core/kit/modal';
import { refusal } from '../../../core/kit/refusal';
import { toast } from '../../../core/kit/toast';
import { saveNow } from '../../../core/kit/save';
import { equipJob } from '../../../core/records/equipment/service';
import type { AppState } from '../../../core/state/app-state';
import type { Equipment } from '../../../core/state/types/equipment';
import { appendEvents, newId } from '../../../core/store/records';
import { meterUnitWord } from '../units';
import { DAYS, METER, typedNumber } from '../../../shared/typed-number';
import { settle } from '../../../core/kit/save';

const DAY_CHIPS: readonly (readonly [string, number])[] = [['Monthly', 30], ['Every 3 months', 91], ['Twice a year', 182], ['Yearly', 365]];

export function serviceJobForm(state: AppState, machine: Equipment, jid: string | null, title: string | null = null): void {
  if (!isParentMode(state)) {
    settle(tell('Parent devices only', 'Service jobs are set up on the PC or a parent phone.'));
    return;
  }
  const job = jid ? machine.jobs.find((j) => j.jid === jid && !j.gone) : undefined;
  const hasMeter = machine.meter !== 'none';
  const body =
    `<label>Job<input id="sjTitle" type="text" value="${esc(job?.title ?? title ?? '')}" placeholder="E.g. Engine oil + filter"></label>` +
    `<p class="muted">How often: check the owner's manual (the maintenance chart). Fill one or both - Barnlow reminds you at whichever comes first.</p>` +
    (hasMeter
      ? `<label>Every ___ ${esc(meterUnitWord(state, machine))}<input id="sjEvery" type="text" inputmode="decimal" value="${esc(job?.every ?? '')}" ` +
        `placeholder="${machine.meter === 'miles' ? 'E.g. 5000' : 'E.g. 100'}"></label>`
      : '') +
    `<label>Every ___ days<input id="sjDays" type="text" inputmode="numeric" value="${esc(job?.days ?? '')}" placeholder="E.g. 365 = once a year"></label>` +
    `<p class="chips">${DAY_CHIPS.map(([label, days]) => `<button type="button" class="chip" data-days="${days}">${esc(label)}</button>`).join('')}</p>` +
    (job ? `<p><button type="button" class="btn ghost" id="sjRemove">🗑 Remove this job</button></p>` : '');
  const box = modal(`${job ? 'Edit job' : 'Add a job'} - ${machine.name}`, body, async (b) => {
    const jobTitle = val(b, '#sjTitle');
    if (!jobTitle) {
      return refusal('Type what the job is.', '#sjTitle');
    }
    const every = hasMeter ? typedNumber(val(b, '#sjEvery'), METER) : null;
    const days = typedNumber(val(b, '#sjDays'), DAYS);
    if ((every !== null && !(every > 0)) || (days !== null && !(Math.round(days) > 0))) {
      return refusal('Type a number (or leave it blank).', every !== null && !(every > 0) ? '#sjEvery' : '#sjDays');
    }
    await appendEvents(equipJob({ eid: machine.eid, jid: job?.jid ?? newId(), title: jobTitle, every, days: days === null ? null : Math.round(days) }));
    toast(every === null && days === null ? 'Job saved - add how often when you have the manual' : 'Job saved');
    return true;
  });
  for (const chip of $$<HTMLButtonElement>('[data-days]', box)) {
    chip.addEventListener('click', () => {
      const field = $<HTMLInputElement>('#sjDays', box);
      if (field) field.value = chip.dataset.days ?? '';
    });
  }
  $('#sjRemove', box)?.addEventListener('click', async () => {
    if (!job || !(await ask('Remove job', `Remove "${job.title}"? Its history stays.`, 'Remove'))) return;
    const gone = equipJob({ eid: machine.eid, jid: job.jid, title: job.title, every: job.every, days: job.days, gone: true });
    if (!(await saveNow([gone], { toast: 'Removed' }))) return;
    closeModalRender();
  });
}
