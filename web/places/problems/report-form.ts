// Reporting a problem: what's wrong, how urgent, the animal, place or machine, what happened and a photo.
import { localToday } from '../../core/dates';
import { $, $$ } from '../../core/kit/dom';
import { esc } from '../../core/kit/escape';
import { modal } from '../../core/kit/modal';
import { refusal } from '../../core/kit/refusal';
import { reportSaveFailure } from '../../core/kit/save';
import { currentPerson, personName } from '../../core/kit/notes';
import { toast } from '../../core/kit/toast';
import type { AppState } from '../../core/state/app-state';
import { savePicture } from '../../core/store/pictures';
import { appendEvents, newId } from '../../core/store/records';
import { cameraScreen } from '../../documents';
import { voiceField, wireVoiceFields } from '../../documents';
import { PLACE_LIST_ID, refreshPlaceList } from '../place-suggestions';
import { PROBLEM_KINDS, URGENCIES } from './problem-kinds';
import { problemReport } from './problem-records';
import { reportAnimals, reportMachines } from './report-choices';
import { syncSoon } from './sync-run';
import { settle } from '../../core/kit/save';

export interface ProblemDraft {
  kind?: string;
  urg?: string;
  pic?: string | null;
  uid?: string | null;
  eid?: string | null;
  where?: string;
  note?: string;
  by?: string | null;
}

/** A new record id of letters, digits and "-" only. */
const problemId = (): string => newId().replace(/[^A-Za-z0-9-]/g, '');

const option = (value: string, label: string, on: boolean): string => `<option value="${esc(value)}"${on ? ' selected' : ''}>${esc(label)}</option>`;

export function reportProblemForm(state: AppState, draft: ProblemDraft | null = null): HTMLElement {
  refreshPlaceList(state);
  let kind = draft?.kind ?? '';
  let urgency = draft?.urg ?? 'today';
  let pic: string | null = draft?.pic ?? null;
  const reporter = currentPerson();
  const animals = reportAnimals(state);
  const machines = reportMachines(state);
  const people = [...state.people.values()].filter((p) => p.active);
  const body =
    `<p><b>1. What's wrong?</b></p><p class="chips">${PROBLEM_KINDS.map((k) =>
      `<button type="button" class="chip${k.key === kind ? ' on' : ''}" data-pk="${esc(k.key)}">${esc(`${k.icon} ${k.label}`)}</button>`).join('')}</p>` +
    `<p><b>2. How urgent?</b></p><p class="chips">${URGENCIES.map((u) =>
      `<button type="button" class="chip${u.key === urgency ? ' on' : ''}" data-pu="${u.key}">${esc(u.label)}</button>`).join('')}</p>` +
    `<label>Which animal <span class="muted">(If you know)</span><select id="prUnit">${option('', '-', !draft?.uid)}` +
    animals.map((a) => option(a.uid, a.name, a.uid === draft?.uid)).join('') + '</select></label>' +
    `<label>Where<input id="prWhere" type="text" list="${PLACE_LIST_ID}" value="${esc(draft?.where ?? '')}" placeholder="E.g. Back pasture, Pen 3, Chicken run"></label>` +
    (machines.length
      ? `<label id="prMachineRow"${kind === 'equipment' ? '' : ' hidden'}>Which machine<select id="prMachine">${option('', '-', !draft?.eid)}` +
        machines.map((m) => option(m.eid, m.name, m.eid === draft?.eid)).join('') + '</select></label>'
      : '') +
    (reporter === null && people.length
      ? `<label>Who's reporting<select id="prBy">${option('', '-', !draft?.by)}${people.map((p) => option(p.pid, p.name, p.pid === draft?.by)).join('')}</select></label>`
      : '') +
    `<label>3. What happened <span class="muted">(Type it or tap 🎤 and say it)</span>${voiceField('prNote', draft?.note ?? '', 'E.g. Daisy is limping on her back left leg', true)}</label>` +
    `<p><b>4. Photo</b> <span class="muted">(Needed - show the problem)</span></p>` +
    `<p><img id="prPic" class="thumb"${pic ? ` src="${esc(pic)}"` : ' hidden'} alt=""> <button type="button" class="btn" id="prCam">${pic ? '📷 Retake' : '📷 Take the photo'}</button></p>`;
  const readDraft = (b: HTMLElement): ProblemDraft => ({
    kind, urg: urgency, uid: ($<HTMLSelectElement>('#prUnit', b)?.value || null), eid: ($<HTMLSelectElement>('#prMachine', b)?.value || null),
    where: $<HTMLInputElement>('#prWhere', b)?.value.trim() ?? '', note: $<HTMLTextAreaElement>('#prNote', b)?.value.trim() ?? '',
    by: $<HTMLSelectElement>('#prBy', b)?.value || null,
  });
  const takePhoto = async (b: HTMLElement): Promise<void> => {
    const d = readDraft(b);
    const who = reporter ?? d.by ?? null;
    const shot = await cameraScreen('⚠ Problem', who ? personName(who) : null, { t: 'problem', ...d });
    if (!shot) return;
    pic = shot;
    const img = $<HTMLImageElement>('#prPic', b);
    if (img) {
      img.src = shot;
      img.hidden = false;
    }
    const cam = $<HTMLButtonElement>('#prCam', b);
    if (cam) cam.textContent = '📷 Retake';
  };
  const box = modal('⚠ Report a problem', body, async (b) => {
    if (!kind) return refusal("Tap what's wrong first (1.)", '[data-pk]');
    if (!pic) {
      takePhoto(b).catch(reportSaveFailure);
      return refusal('Take the photo first (4.)', '#prCam');
    }
    const d = readDraft(b);
    const photo = await savePicture(pic);
    await appendEvents(problemReport({
      id: problemId(), date: localToday(), by: reporter ?? d.by ?? null, kind, urgency, uid: d.uid ?? null,
      eid: kind === 'equipment' ? (d.eid ?? null) : null, where: d.where ?? '', note: d.note ?? '', photo,
    }));
    toast(urgency === 'now' ? "⚠ Sent - The parents' phones and PC get it right away" : '⚠ Problem sent');
    syncSoon();
    return true;
  }, 'Send it');
  for (const chip of $$<HTMLButtonElement>('[data-pk]', box)) {
    chip.addEventListener('click', () => {
      kind = chip.dataset.pk ?? '';
      for (const c of $$<HTMLButtonElement>('[data-pk]', box)) c.classList.toggle('on', c === chip);
      const row = $<HTMLElement>('#prMachineRow', box);
      if (row) row.hidden = kind !== 'equipment';
    });
  }
  for (const chip of $$<HTMLButtonElement>('[data-pu]', box)) {
    chip.addEventListener('click', () => {
      urgency = chip.dataset.pu ?? 'today';
      for (const c of $$<HTMLButtonElement>('[data-pu]', box)) c.classList.toggle('on', c === chip);
    });
  }
  $('#prCam', box)?.addEventListener('click', () => settle(takePhoto(box)));
  wireVoiceFields(box);
  if (draft?.pic) toast('📷 The photo is in - Check it and press Send it');
  else if (draft?.note) toast('Your report is back - Finish it and press Send it');
  return box;
}
