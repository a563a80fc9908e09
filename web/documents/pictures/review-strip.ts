// The parents' strip of pictures waiting for review on the home screen, and the review dialog.
import { isParentMode } from '../../core/authority/parent-mode';
import { clockNow } from '../../core/clock';
import { localDateOf, localToday, shortDate, stampClock } from '../../core/dates';
import { $, $$ } from '../../core/kit/dom';
import { esc } from '../../core/kit/escape';
import { modal, tell } from '../../core/kit/modal';
import { currentPerson } from '../../core/kit/notes';
import { toast } from '../../core/kit/toast';
import { isActive, unitName } from '../../core/queries/units';
import { service } from '../../core/shell/service-registry';
import type { AppState } from '../../core/state/app-state';
import { fillPictures } from '../../core/store/fill-pictures';
import { appendEvents, appState } from '../../core/store/records';
import { pictureKind } from './picture-kinds';
import { earWord, reviewRecords, senderName, waitingSummary, type ReviewChoice } from './review-model';

const personName = (state: AppState, pid: string | null): string => (pid ? state.people.get(pid)?.name ?? '' : '');

/** The review strip, in parent mode when pictures wait; else nothing. */
export function photosToReview(state: AppState = appState): string {
  if (!isParentMode(state)) return '';
  const { count, late, shown } = waitingSummary(state, clockNow());
  if (count === 0) return '';
  const buttons = shown.map((s) => {
    const from = personName(state, s.by);
    return `<button type="button" class="pthumbbtn" data-review="${esc(s.id)}" title="${esc(`${pictureKind(s.kind).label} from ${from || 'a phone'}`)}">` +
      `<img class="thumb" data-pic="${esc(s.photo)}" alt=""> ${s.kind === 'tag' ? '🏷' : '🏅'} ${esc(from)}</button>`;
  }).join('');
  return `<div class="card photoreview"><b>📥 Photos to review</b> <span class="badge">${count}</span>` +
    (late > 0 ? ` <span class="bad">${esc(` · ${late} waiting 2+ days`)}</span>` : '') + `<div class="chips">${buttons}</div></div>`;
}

export function wirePhotosToReview(root: ParentNode, after: () => void): void {
  for (const b of $$<HTMLElement>('[data-review]', root)) b.addEventListener('click', () => reviewSubmission(b.dataset.review ?? '', after));
  fillPictures(root, { within: '.photoreview' });
}

const capital = (text: string): string => text.charAt(0).toUpperCase() + text.slice(1);

/** The review of one waiting picture. */
export function reviewSubmission(id: string, after?: () => void): void {
  const state = appState;
  const sub = state.photoSubs.get(id);
  if (!sub) return;
  const sender = senderName(state, sub);
  const ear = earWord(sub);
  const title = (sub.kind === 'tag' ? (ear ? `🏷 ${capital(ear)} picture` : '🏷 Tag / tattoo picture') : '🏅 Official head shot') + ` from ${sender}`;
  const animals = [...state.units.values()].filter((u) => isActive(u) && u.kind !== 'eggs')
    .map((u) => ({ uid: u.uid, name: unitName(u) })).sort((a, b) => a.name.localeCompare(b.name, undefined, { numeric: true }));
  const when = `${shortDate(localDateOf(sub.at))} ${stampClock(sub.at)}`;
  const useLabel = sub.kind === 'official' ? '✓ Use as its official head shot' : ear ? `✓ Use as its ${ear} picture` : '✓ Use as its tag picture';
  const body =
    `<p><img class="bigpic" data-pic="${esc(sub.photo)}" data-full alt=""></p>` +
    `<p class="muted">${esc(`Sent ${when}${sub.note ? ` · "${sub.note}"` : ''}`)}</p>` +
    `<label>Animal<select id="rvUnit"><option value="">- Pick the animal -</option>${animals.map((a) =>
      `<option value="${esc(a.uid)}"${a.uid === sub.uid ? ' selected' : ''}>${esc(a.name)}</option>`).join('')}</select></label>` +
    (sub.uid ? '' : `<p class="muted">${esc(`${sender} wasn't sure which animal. Pick it - or add the animal first (Add), then come back here.`)}</p>`) +
    (sub.kind === 'tag' && sub.tag ? `<p id="rvTagLine"></p><label id="rvChangeRow" hidden><input type="checkbox" id="rvChange" checked> <span id="rvChangeText"></span></label>` : '') +
    `<p><button type="button" class="btn" id="rvUse">${esc(useLabel)}</button> <button type="button" class="btn ghost" id="rvGallery">Add to its photos instead</button></p>` +
    `<details><summary>✗ Not this one</summary><label>${esc(`Why? (${sender} sees this)`)}<input id="rvWhy" type="text"></label>` +
    `<button type="button" class="btn ghost" id="rvBack">Send it back</button></details>`;
  let pending: ReviewChoice['use'] | null = null;
  const save = async (): Promise<boolean> => {
    const use = pending;
    pending = null;
    if (!use) return true;
    const uid = chosen();
    if (use !== 'back' && !uid) {
      await tell('Which animal?', 'Pick the animal first.');
      return false;
    }
    const change = !($<HTMLElement>('#rvChangeRow', box)?.hidden ?? true) && ($<HTMLInputElement>('#rvChange', box)?.checked ?? false);
    await appendEvents(...reviewRecords(appState, sub, { use, uid, change, reason: $<HTMLInputElement>('#rvWhy', box)?.value ?? '', by: currentPerson(), today: localToday() }));
    toast(use === 'back' ? `Sent back to ${sender}` : `✓ Done - ${sender} sees it`);
    void Promise.resolve().then(() => service('syncNow')?.()).catch(() => {});
    after?.();
    return true;
  };
  const box = modal(title, body, save, 'Later');
  $('#mCancel', box)?.setAttribute('hidden', '');
  const chosen = (): string | null => $<HTMLSelectElement>('#rvUnit', box)?.value || null;
  const showTag = (): void => {
    const line = $<HTMLElement>('#rvTagLine', box);
    if (!line) return;
    const unit = state.units.get(chosen() ?? '');
    const onRecord = unit ? (sub.ear === 'R' ? unit.tag2 : unit.tag) : '';
    line.textContent = `${sender} typed: ${sub.tag} · On the record: ${onRecord || '(none)'}`;
    const row = $<HTMLElement>('#rvChangeRow', box);
    if (row) row.hidden = !unit || onRecord === sub.tag.trim();
    const what = sub.ear === 'R' ? 'right ear' : sub.ear === 'L' ? 'left ear tattoo' : 'tag';
    const text = $<HTMLElement>('#rvChangeText', box);
    if (text && unit) text.textContent = `Change ${unit.name ? `${unit.name}'s` : 'its'} ${what} to "${sub.tag.trim()}"`;
  };
  const decide = (use: ReviewChoice['use']): void => {
    pending = use;
    $<HTMLButtonElement>('#mSave', box)?.click();
  };
  $('#rvUnit', box)?.addEventListener('change', showTag);
  $('#rvUse', box)?.addEventListener('click', () => decide('record'));
  $('#rvGallery', box)?.addEventListener('click', () => decide('gallery'));
  $('#rvBack', box)?.addEventListener('click', () => decide('back'));
  showTag();
  fillPictures(box);
}
