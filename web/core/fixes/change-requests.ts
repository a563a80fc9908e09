// Change requests: a helper asks, parent devices review and decide, the helper reads the answer.
import { changeDecide, changeReq } from '../records/change-requests';
import { isParentMode } from '../authority/parent-mode';
import { clockNow } from '../clock';
import { localDateOf, shortDate } from '../dates';
import { $, $$ } from '../kit/dom';
import { esc } from '../kit/escape';
import { closeModal, modal, tell } from '../kit/modal';
import { toast } from '../kit/toast';
import { errorText } from '../error-text';
import type { EventData, LogEvent } from '../log/event';
import type { AppState } from '../state/app-state';
import type { ChangeRequest } from '../state/types/devices';
import { devicePrefs } from '../store/device-prefs';
import { appendEvents, appState, deviceId, newId } from '../store/records';
import { approvalEvents } from './approval';
import { changeSummary, deviceLabel } from './change-summary';
import { hasWaitingRequest } from './fix-mode';
import { animalWord, findEvent, fixTargetUnit } from './fix-targets';
import { fixWord, moveSentence } from './fix-words';
import type { NewRecord } from '../log/new-record';

export const DECISION_SHOWN_MS = 259_200_000;

type After = () => void;

/** Asks a parent device to make the change; false when one is already waiting. */
export async function requestChange(ev: LogEvent, what: 'edit' | 'remove', data: EventData | null, label: string): Promise<boolean> {
  if (hasWaitingRequest(ev.id)) {
    await tell('Already asked', 'A change to this one is already waiting for a parent.');
    return false;
  }
  const person = devicePrefs().person;
  await appendEvents(changeReq({ rid: newId(), target: ev.id, what, kind: ev.kind, data, label, by: person || null }));
  toast('Sent to a parent to approve');
  return true;
}

function waitingRequests(state: AppState): ChangeRequest[] {
  return [...state.changeReqs.values()].filter((r) => r.status === 'waiting')
    .sort((a, b) => (a.at < b.at ? -1 : a.at > b.at ? 1 : 0));
}

export function approvalBanner(state: AppState = appState): string {
  if (!isParentMode(state)) return '';
  const n = waitingRequests(state).length;
  if (n === 0) return '';
  return `<div class="aprev"><b>🔧 Changes to approve</b> <span class="muted">${n} from the phones</span> ` +
    `<button type="button" class="mini" id="chgOpen">Review</button></div>`;
}

export function wireApprovalBanner(root: ParentNode, after: After): void {
  $('#chgOpen', root)?.addEventListener('click', () => reviewChanges(after));
}

const WHAT_WORDS: Readonly<Record<ChangeRequest['what'], string>> = { add: 'Add', remove: 'Remove', edit: 'Change' };

/** For an edit that puts the entry on another animal: the sentence that says so. */
function movedTo(state: AppState, target: LogEvent, events: readonly NewRecord[]): string | null {
  const written = events.find((e) => e.kind === target.kind);
  if (!written) return null;
  const from = fixTargetUnit(target, state);
  const to = fixTargetUnit({ ...target, data: written.data }, state);
  if (from === null || to === null || from === to) return null;
  return moveSentence(fixWord(target.kind), animalWord(from, state) ?? '?', animalWord(to, state) ?? '?');
}

/** One waiting request as a parent reads it, with its Approve and Decline. */
export function requestCard(state: AppState, req: ChangeRequest): string {
  const approval = approvalEvents(state, req);
  const person = req.by ? (state.people.get(req.by)?.name ?? '') : '';
  const lines: string[] = [
    `<div><b>${esc(WHAT_WORDS[req.what])} ${esc(req.label)}</b></div>`,
    `<div class="muted">${esc(deviceLabel(req.dev, state))}${person ? ` (${esc(person)})` : ''} · asked ` +
      `${esc(shortDate(localDateOf(req.at)))}</div>`,
  ];
  const target = req.what === 'add' ? null : findEvent(req.target, state);
  if (!approval.ok && approval.why === 'gone') {
    lines.push('<div class="bad">That record was already removed or changed - decline this one.</div>');
  } else if (!approval.ok) {
    lines.push('<div class="bad">This request asks for something a phone can\'t change - decline this one.</div>');
  } else if (req.what === 'edit' && target) {
    lines.push(`<div>Now: ${esc(changeSummary(target.data, state))}</div>`);
    lines.push(`<div><b>New:</b> ${esc(changeSummary(req.data, state))}</div>`);
  } else if (req.what === 'add') {
    lines.push(`<div>${esc(changeSummary(req.data, state))}</div>`);
  }
  const move = approval.ok && target ? movedTo(state, target, approval.events) : null;
  if (move) lines.push(`<div><b>${esc(move)}</b></div>`);
  return `<div class="card chgrow" data-rid="${esc(req.rid)}">${lines.join('')}` +
    `<div class="chbtns"><button type="button" class="mini" data-chok="${esc(req.rid)}"${approval.ok ? '' : ' disabled'}>✓ Approve</button> ` +
    `<input type="text" class="chwhy" placeholder="Why not? (optional - the phone sees it)"> ` +
    `<button type="button" class="mini" data-chno="${esc(req.rid)}">Decline</button></div></div>`;
}

/** Opens the review of the waiting requests; with none, closes the dialogs and calls back. */
export function reviewChanges(after: After): void {
  const waiting = waitingRequests(appState);
  if (waiting.length === 0) {
    closeModal();
    after();
    return;
  }
  const body = '<p class="muted">Changes a phone made to a record more than 24 hours old (or that another device entered), ' +
    'and expenses a phone added. Approve = it\'s saved everywhere; Decline = nothing changes and the phone is told why.</p>' +
    waiting.map((req) => requestCard(appState, req)).join('');
  const box = modal('🔧 Changes to approve', body, () => after(), 'Done');
  const cancel = $('#mCancel', box);
  if (cancel) cancel.hidden = true;
  for (const b of $$<HTMLButtonElement>('[data-chok]', box)) {
    b.addEventListener('click', () => decideOrSay(b.dataset.chok ?? '', true, '', after));
  }
  for (const b of $$<HTMLButtonElement>('[data-chno]', box)) {
    const why = b.closest('.chgrow')?.querySelector<HTMLInputElement>('.chwhy');
    b.addEventListener('click', () => decideOrSay(b.dataset.chno ?? '', false, why?.value.trim() ?? '', after));
  }
}

/** A decision the host refuses to store is told; the request stays waiting in the review. */
function decideOrSay(rid: string, ok: boolean, reason: string, after: After): void {
  decide(rid, ok, reason, after).catch((err: unknown) => {
    toast("Couldn't save: " + errorText(err));
  });
}

async function decide(rid: string, ok: boolean, reason: string, after: After): Promise<void> {
  const req = appState.changeReqs.get(rid);
  if (!req || req.status !== 'waiting') {
    reviewChanges(after);
    return;
  }
  if (ok) {
    // Judged again on the state of now: the card may be older than the last change.
    const approval = approvalEvents(appState, req);
    if (!approval.ok) {
      reviewChanges(after);
      return;
    }
    await appendEvents(...approval.events);
    toast('Approved');
  } else {
    await appendEvents(changeDecide({ rid, ok: false, reason }));
    toast('Declined');
  }
  reviewChanges(after);
}

/** This helper device's requests decided in the last 72 hours. */
export function myDecisionsBanner(state: AppState = appState): string {
  if (isParentMode(state)) return '';
  const me = deviceId();
  const now = clockNow();
  const lines: string[] = [];
  for (const req of state.changeReqs.values()) {
    if (req.dev !== me || req.status === 'waiting' || !req.decided) continue;
    if (now - Date.parse(req.decided.at) >= DECISION_SHOWN_MS) continue;
    const word = req.status === 'ok' ? '✓ Approved' : '✗ Not approved';
    lines.push(`<div>${word}: ${esc(req.label)}${req.decided.reason ? ` - ${esc(req.decided.reason)}` : ''}</div>`);
  }
  if (lines.length === 0) return '';
  return `<div class="aprev"><b>🔧 Your changes</b>${lines.join('')}</div>`;
}
