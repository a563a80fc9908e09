// The steps of a chore's day: tick them one by one (a photo first where asked); a timed step starts
// its timer in the same append as its tick.
import { fillPictures } from '../../core/store/fill-pictures';
import { isParentMode } from '../../core/authority/parent-mode';
import { clockNow } from '../../core/clock';
import { $, $$ } from '../../core/kit/dom';
import { esc } from '../../core/kit/escape';
import { closeModal, modal, tell } from '../../core/kit/modal';
import { currentPerson } from '../../core/kit/notes';
import { toast } from '../../core/kit/toast';
import type { CameraDraft } from '../../core/shell/service-registry';
import type { AppState } from '../../core/state/app-state';
import type { Chore, ChoreStep } from '../../core/state/types/chores';
import { appendEvents, appState, deviceId } from '../../core/store/records';
import { savePicture } from '../../core/store/pictures';
import { cameraScreen } from '../../documents';
import { activePeople } from '../checkoff/form-sources';
import { localTime } from '../checkoff/when';
import { dayTimers } from '../timers/running';
import { timerStartedText } from '../timers/timer-actions';
import { timerRingWarning } from '../phone-alarms/timer-start-check';
import { timerLine, wireTimerLines } from '../timers/timer-markup';
import { tickRecords, untickRecords } from '../timers/timer-records';
import { stepProgress, stepsOf, stepTicks } from './steps';
import { settle } from '../../core/kit/save';

function whoOptions(state: AppState, person: string | null, also: readonly string[] | null): string {
  const people = also && also.length > 0 ? also : person ? [] : activePeople(state).map((p) => p.pid);
  if (people.length === 0) return '';
  const chosen = person ?? (also && also.length > 0 ? also[0] : '');
  const first = also && also.length > 0 ? '-' : 'The person each step is for';
  return `<label>Who's ticking<select id="stWho"><option value="">${esc(first)}</option>` +
    people.map((pid) => `<option value="${esc(pid)}"${pid === chosen ? ' selected' : ''}>${esc(state.people.get(pid)?.name ?? '?')}</option>`).join('') +
    `</select></label>`;
}

function stepRow(state: AppState, chore: Chore, date: string, step: ChoreStep, i: number, dayDone: boolean, mine: string | null): string {
  const tick = stepTicks(state, chore.cid, date).get(step.id);
  const title = tick ? 'Untick' : step.photo ? 'Take the photo and tick it' : 'Tick it';
  const who = step.who ? state.people.get(step.who)?.name : undefined;
  let html = `<li class="strow${tick ? ' ticked' : ''}${mine && step.who === mine ? ' mine' : ''}" data-sid="${esc(step.id)}">` +
    `<button type="button" class="stbox" title="${title}"${dayDone ? ' disabled' : ''}>${tick ? '✓' : i + 1}</button>` +
    `<div><span>${esc(step.text)}</span>${who ? ` <span class="chip pchip">${esc(who)}</span>` : ''}`;
  if (!tick) {
    if (step.photo) html += ` <span class="muted">📷 Photo needed</span>`;
    if (step.timer) html += ` <span class="muted">${esc(`⏱ ${step.timer.mins} min`)}</span>`;
  } else {
    const by = tick.by ? state.people.get(tick.by)?.name ?? '?' : '';
    html += `<div class="muted">${esc(`✓ ${localTime(tick.at)}${by ? ` · ${by}` : ''}`)}</div>` +
      (tick.photo ? `<img class="thumb" data-pic="${esc(tick.photo)}" alt="">` : '') +
      (step.timer ? timerLine(state, chore.cid, date, step.id) : '');
  }
  return html + `</div></li>`;
}

function footLine(state: AppState, chore: Chore, date: string, dayDone: boolean): string {
  const p = stepProgress(state, chore, date);
  if (dayDone) return 'This chore is done.';
  if (p.all) return 'Every step is ticked.';
  return `${p.done} of ${p.total} done - ${p.total - p.done} to go. It's saved as you go: close this and come back any time.`;
}

/** Opens the dialog; `onAllDone` gets the ticking person when the last step is ticked here. */
export function stepsDialog(chore: Chore, date: string, person: string | null, also: string[] | null, onAllDone: (by: string | null) => void): void {
  const key = `${chore.cid}|${date}`;
  const dayDone = appState.choreDone.has(key);
  const head = dayDone ? '' : whoOptions(appState, person, also);
  const box = modal(`${chore.title} - Steps`, `${head}<ol class="stlist"></ol><p class="muted stfoot"></p>`, () => true, 'Close');
  const cancel = $('#mCancel', box);
  if (cancel) cancel.hidden = true;

  const draw = (): void => {
    const state = appState;
    const mine = person ?? currentPerson();
    $('.stlist', box)!.innerHTML = stepsOf(chore).map((s, i) => stepRow(state, chore, date, s, i, state.choreDone.has(key), mine)).join('');
    $('.stfoot', box)!.textContent = footLine(state, chore, date, state.choreDone.has(key));
    for (const button of $$<HTMLButtonElement>('.stbox', box)) {
      const sid = button.closest<HTMLElement>('[data-sid]')?.dataset.sid ?? '';
      button.addEventListener('click', () => settle(press(sid)));
    }
    wireTimerLines(box, () => appState, draw);
    fillPictures(box, { within: '.stlist' });
  };

  const press = async (sid: string): Promise<void> => {
    const step = stepsOf(chore).find((s) => s.id === sid);
    if (!step) return;
    const tick = stepTicks(appState, chore.cid, date).get(sid);
    if (tick) {
      if (!isParentMode() && tick.dev !== deviceId()) {
        await tell('Not this phone', 'Only the phone that ticked it (or a parent) can untick it.');
        return;
      }
      const running = dayTimers(appState, chore.cid, date, clockNow()).some((t) => t.sid === sid);
      await appendEvents(...untickRecords(chore.cid, date, sid, running, currentPerson()));
      draw();
      return;
    }
    const ticker = ($<HTMLSelectElement>('#stWho', box)?.value || null) ?? person ?? step.who ?? null;
    let photo: string | null = null;
    if (step.photo) {
      const draft: CameraDraft = { t: 'step', cid: chore.cid, date, sid, by: ticker };
      const shot = await cameraScreen(`${chore.title}: ${step.text}`, ticker ? appState.people.get(ticker)?.name ?? null : null, draft);
      if (!shot) return;
      photo = await savePicture(shot);
    }
    await appendEvents(...tickRecords(chore, step, date, ticker, photo, clockNow()));
    if (step.timer) toast(timerStartedText(chore, step.timer.mins) + await timerRingWarning(chore));
    if (stepProgress(appState, chore, date).all) {
      closeModal();
      toast('☑ Every step is done');
      onAllDone(ticker);
      return;
    }
    if (box.isConnected) draw();
  };
  draw();
}

/** After the phone's camera came back for a step: store the picture and tick the step. */
export async function tickStepFromPhoto(draft: CameraDraft, picture: string | null): Promise<void> {
  const chore = appState.chores.get(typeof draft.cid === 'string' ? draft.cid : '');
  const date = typeof draft.date === 'string' ? draft.date : '';
  const step = stepsOf(chore).find((s) => s.id === draft.sid);
  if (!chore || !step || !date || !picture || stepTicks(appState, chore.cid, date).has(step.id)) return;
  const photo = await savePicture(picture);
  const by = typeof draft.by === 'string' ? draft.by : null;
  await appendEvents(...tickRecords(chore, step, date, by, photo, clockNow()));
  toast(`☑ Step ticked - ${chore.title}`);
}
