// The call log: soon after a tap on a number, this device asks what the call was about; the answer
// completes the call record and can go straight on to the horse's owner.
import { addDays, localToday, parseDate } from '../../core/dates';
import { $, $$, elementFrom } from '../../core/kit/dom';
import { dIn, wireFields } from '../../core/kit/date-fields';
import { esc } from '../../core/kit/escape';
import { isModalOpen } from '../../core/kit/modal';
import { saveNow, settle } from '../../core/kit/save';
import { toast } from '../../core/kit/toast';
import { appState, deviceId } from '../../core/store/records';
import { clock12 } from '../../core/queries/chore-schedule';
import type { CallRecord } from '../../core/state/types/problems';
import { horseName } from '../horses/horse-list';
import { CALL_REASONS, MISTAKE, NO_ANSWER, OWNER_UPDATE } from './call-reasons';
import { animalOfCall, calledName, calledWho, callSummary, callTimeText } from './call-texts';
import { callsAsked, markCallAsked } from './calls-asked';
import { logCall, textOwner } from './tel-links';

export const PROMPT_AGAIN_MS = 300;
export const VISIBLE_PROMPT_MS = 700;
const LINE_CALLS = 3;

/** This device's calls without a note, oldest first. */
export function unloggedCalls(state = appState, dev = deviceId()): CallRecord[] {
  return [...state.calls.values()].filter((c) => c.dev === dev && !c.note).sort((a, b) => (a.at < b.at ? -1 : a.at > b.at ? 1 : 0));
}

function callLabel(call: CallRecord): string {
  const unit = animalOfCall(appState, call);
  return `${calledWho(call)}${unit ? ` - ${horseName(unit)}` : ''}`;
}

/** The "Needs attention" line, or the empty text. */
export function callsToLog(): string {
  const calls = unloggedCalls();
  if (calls.length === 0) return '';
  const names = calls.slice(0, LINE_CALLS).map(callLabel).join(', ') + (calls.length > LINE_CALLS ? '…' : '');
  return `<div class="attline calls">${esc(`📞 Calls to log: ${names}`)} ` +
    `<button type="button" class="mini" id="logCalls">${calls.length === 1 ? 'Log it' : 'Log them'}</button></div>`;
}

export function wireCallsToLog(root: ParentNode): void {
  $('#logCalls', root)?.addEventListener('click', () => {
    const oldest = unloggedCalls()[0];
    if (oldest) callLogDialog(oldest);
  });
}

let open: HTMLElement | null = null;

function popupOpen(): boolean {
  return open !== null || document.querySelector('.probpop') !== null || isModalOpen();
}

/** Asks about the newest unlogged call not yet asked about on this device. */
export function callLogPrompt(): void {
  if (popupOpen()) return;
  const asked = new Set(callsAsked());
  const call = unloggedCalls().filter((c) => !asked.has(c.id)).pop();
  if (!call) return;
  markCallAsked(call.id);
  callLogDialog(call);
}

function close(): void {
  open?.remove();
  open = null;
  setTimeout(callLogPrompt, PROMPT_AGAIN_MS);
}

function note(call: CallRecord, fields: Record<string, unknown>): Promise<boolean> {
  return saveNow([{ kind: 'call.note', data: { id: call.id, ...fields } as never }]);
}

function head(call: CallRecord): string {
  const unit = animalOfCall(appState, call);
  return `<h2>${esc(`📞 You called ${calledName(call) || call.number}`)}</h2>` +
    `<p class="muted">${esc(`${unit ? `About ${horseName(unit)} · ` : ''}${callTimeText(call)} · ${call.number}`)}</p>`;
}

function askStep(call: CallRecord): string {
  return head(call) + '<p><b>Did you make the call?</b></p><div class="mfoot">' +
    '<button type="button" class="btn" data-c="yes">Yes</button>' +
    '<button type="button" class="btn ghost" data-c="no">No - tapped by mistake</button>' +
    '<button type="button" class="btn ghost" data-c="later">Not now</button></div>';
}

function formStep(call: CallRecord): string {
  const unit = animalOfCall(appState, call);
  const chips = [...CALL_REASONS.map((r) => [r, r]), [NO_ANSWER, "Wrong number / Didn't get through"]]
    .map(([value, label]) => `<button type="button" class="chip" data-why="${esc(value!)}">${esc(label!)}</button>`).join('');
  return head(call) + `<p><b>Why?</b></p><div class="chips">${chips}</div>` +
    '<label>What happened? <textarea id="cText" rows="3" placeholder="E.g. Swelling left hind - vet coming out"></textarea></label>' +
    '<p><b>Appointment made?</b> <label class="chk"><input type="radio" name="cAppt" value="yes"> Yes</label> ' +
    '<label class="chk"><input type="radio" name="cAppt" value="no" checked> No</label></p>' +
    `<div id="cApptBox" hidden><label>Date ${dIn('cDate', addDays(localToday(), 1))}</label>` +
    '<label>Time <input type="time" id="cTime"></label></div><p class="bad" id="cErr" role="alert"></p>' +
    `<div class="mfoot" id="cBar"><button type="button" class="btn" data-c="save">${esc(unit ? `Save to ${horseName(unit)}'s history` : 'Save to the history')}</button>` +
    '<button type="button" class="btn ghost" data-c="later">Not now</button>' +
    '<button type="button" class="btn ghost" data-c="discard">Discard</button></div>';
}

interface FormRead {
  why: string;
  text: string;
  appt: boolean;
  date: string;
  typedDate: string;
  time: string;
}

function readForm(box: HTMLElement): FormRead {
  const chosen = $<HTMLElement>('.chip.on', box);
  return {
    why: chosen?.dataset.why ?? '',
    text: ($<HTMLTextAreaElement>('#cText', box)?.value ?? '').trim(),
    appt: $<HTMLInputElement>('input[name="cAppt"][value="yes"]', box)?.checked === true,
    typedDate: $<HTMLInputElement>('#cDate', box)?.value ?? '',
    date: parseDate($<HTMLInputElement>('#cDate', box)?.value ?? ''),
    time: $<HTMLInputElement>('#cTime', box)?.value ?? '',
  };
}

function summaryStep(call: CallRecord, summary: string): string {
  const unit = animalOfCall(appState, call);
  const card = unit?.horse?.card ?? {};
  const ownerPhone = String(card.ownerPhone ?? '').trim();
  const ownerName = String(card.owner ?? '').trim() || 'Owner';
  const owner = ownerPhone
    ? `<p>${esc(`The owner: ${ownerName} · ${ownerPhone}`)}</p><div class="row">` +
      '<button type="button" class="btn ghost" data-c="text">💬 Text the owner</button>' +
      '<button type="button" class="btn ghost" data-c="call">📞 Call the owner</button></div>'
    : unit?.horse ? `<p class="muted">No owner's phone on the emergency card.</p>` : '';
  return `<h2>${esc(`✓ Saved to ${unit ? `${horseName(unit)}'s history` : 'the history'}`)}</h2>` +
    `<p class="pre" id="cSummary">${esc(summary)}</p>${owner}<div class="mfoot"><button type="button" class="btn" data-c="done">Done</button></div>`;
}

function draw(box: HTMLElement, html: string): void {
  const inner = $('.mbox', box);
  if (inner) inner.innerHTML = html;
}

function showForm(box: HTMLElement, call: CallRecord): void {
  draw(box, formStep(call));
  wireFields(box);
  for (const chip of $$<HTMLElement>('.chip[data-why]', box)) {
    chip.addEventListener('click', () => {
      const on = !chip.classList.contains('on');
      for (const other of $$('.chip[data-why]', box)) other.classList.remove('on');
      chip.classList.toggle('on', on);
    });
  }
  for (const radio of $$<HTMLInputElement>('input[name="cAppt"]', box)) {
    radio.addEventListener('change', () => {
      const hide = radio.value !== 'yes' || !radio.checked;
      const panel = $('#cApptBox', box);
      if (panel && radio.checked) panel.hidden = hide;
    });
  }
  $('[data-c="later"]', box)?.addEventListener('click', () => {
    toast("It's waiting in Needs attention");
    close();
  });
  $('[data-c="discard"]', box)?.addEventListener('click', () => settle(discard(box, call)));
  $('[data-c="save"]', box)?.addEventListener('click', () => settle(save(box, call)));
}

async function discard(box: HTMLElement, call: CallRecord): Promise<void> {
  const f = readForm(box);
  const empty = !f.why && !f.text && !f.appt;
  if (!empty) {
    const bar = $('#cBar', box);
    if (!bar) return;
    bar.innerHTML = `<span>${esc('Close without saving? What you typed will be lost.')}</span>` +
      '<button type="button" class="btn ghost" data-c="keep">Keep editing</button><button type="button" class="btn" data-c="close">Close</button>';
    $('[data-c="keep"]', bar)?.addEventListener('click', () => showForm(box, call));
    $('[data-c="close"]', bar)?.addEventListener('click', () => settle(discardNow(call)));
    return;
  }
  await discardNow(call);
}

async function discardNow(call: CallRecord): Promise<void> {
  if (!(await note(call, { made: true, discarded: true, why: '' }))) return;
  toast('Closed - the call stays in the history with no reason given');
  close();
}

async function save(box: HTMLElement, call: CallRecord): Promise<void> {
  const f = readForm(box);
  const error = $('#cErr', box);
  if (!f.why && !f.text) {
    if (error) error.textContent = 'Pick why, or type what happened.';
    return;
  }
  if (f.appt && !f.date) {
    if (error) error.textContent = 'Type the appointment date like 11/02/2026.';
    return;
  }
  const apptTime = f.appt ? clock12(f.time) : '';
  const appt = f.appt ? f.date : null;
  if (!(await note(call, { made: f.why !== NO_ANSWER, why: f.why, text: f.text, appt, apptTime }))) return;
  const unit = animalOfCall(appState, call);
  toast(`✓ Saved to ${unit ? `${horseName(unit)}'s history` : 'the history'}${appt ? ' - the appointment is on Today' : ''}`);
  const summary = callSummary(appState, call, f.why, f.text, appt, apptTime);
  draw(box, summaryStep(call, summary));
  const card = unit?.horse?.card ?? {};
  const ownerPhone = String(card.ownerPhone ?? '').trim();
  const ownerName = String(card.owner ?? '').trim();
  $('[data-c="text"]', box)?.addEventListener('click', () => settle(textOwner(ownerPhone, summary)));
  $('[data-c="call"]', box)?.addEventListener('click', () => settle(logCall(
    { number: ownerPhone, uid: call.uid, role: 'owner', name: ownerName || 'Owner' },
    { made: true, why: OWNER_UPDATE, text: summary },
  )));
  $('[data-c="done"]', box)?.addEventListener('click', close);
}

/** The question about one call, as a pop-up; one at a time. */
export function callLogDialog(call: CallRecord): void {
  if (open) return;
  const box = elementFrom(`<div class="probpop callpop" role="dialog"><div class="mbox">${askStep(call)}</div></div>`);
  open = box;
  document.body.append(box);
  $('[data-c="no"]', box)?.addEventListener('click', async () => {
    if (!(await note(call, { made: false, why: MISTAKE }))) return;
    toast('Noted - no call');
    close();
  });
  $('[data-c="later"]', box)?.addEventListener('click', () => {
    toast("It's waiting in Needs attention");
    close();
  });
  $('[data-c="yes"]', box)?.addEventListener('click', () => showForm(box, call));
}

/** The prompt also runs when the page becomes visible again. */
export function promptWhenVisible(): void {
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'visible') setTimeout(callLogPrompt, VISIBLE_PROMPT_MS);
  });
}
