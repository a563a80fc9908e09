// The log of every send-back, newest first, in a frame that scrolls sideways.
import { localDateOf, shortDate } from '../../core/dates';
import { esc } from '../../core/kit/escape';
import { $ } from '../../core/kit/dom';
import { modal } from '../../core/kit/modal';
import type { AppState } from '../../core/state/app-state';
import type { ChoreBack } from '../../core/state/types/chores';
import { appState } from '../../core/store/records';
import { fillPictures } from '../../core/store/fill-pictures';
import { localTime } from '../checkoff/when';

/** A person's name; "?" when the farm doesn't know them, empty when there is none. */
export function logName(state: AppState, pid: string | null): string {
  if (!pid) return '';
  return state.people.get(pid)?.name ?? '?';
}

function row(state: AppState, b: ChoreBack): string {
  const chore = state.chores.get(b.cid);
  const when = `${shortDate(localDateOf(b.at), '')} ${localTime(b.at)}`.replace(/, \d{4}/, '');
  const doneAt = b.doneAt ? ` · checked off ${localTime(b.doneAt)}` : '';
  return `<tr><td>${esc(when)}</td>` +
    `<td>${esc(chore?.title || 'Chore')}<br><small class="muted">${esc(`for ${shortDate(b.date)}${doneAt}`)}</small></td>` +
    `<td>${esc(logName(state, b.to))}</td><td>${esc(logName(state, b.by))}</td>` +
    `<td>${esc(b.reason || '-')}</td><td>${esc(b.note || '-')}</td>` +
    `<td>${b.photo ? `<img class="thumb" data-pic="${esc(b.photo)}" alt="">` : '-'}</td>` +
    `<td>${b.redoneAt ? esc(`✓ ${localTime(b.redoneAt)}`) : '<span class="bad">Not yet</span>'}</td></tr>`;
}

export function sentBackLogHtml(state: AppState): string {
  const backs = [...state.choreBacks].reverse();
  if (backs.length === 0) {
    return `<p class="muted">${esc('Nothing sent back yet. To send one back: tap ✓ on a chore someone else checked off, or "Not done - Send it back" on its photo.')}</p>`;
  }
  const n = backs.length;
  return `<p class="muted">${esc(`${n} send-back${n > 1 ? 's' : ''}, newest first. "Done again" fills in when it's checked off again. (Also in Export everything: chores-sent-back.csv.)`)}</p>` +
    `<div class="hscroll"><table class="tbl sblog"><thead><tr><th>Sent back</th><th>Chore</th><th>Whose</th><th>By</th><th>Why</th>` +
    `<th>Their note</th><th>Photo</th><th>Done again</th></tr></thead><tbody>${backs.map((b) => row(state, b)).join('')}</tbody></table></div>`;
}

export function sentBackLog(): void {
  const box = modal('↩ Sent back', sentBackLogHtml(appState), () => true, 'Close');
  const cancel = $('#mCancel', box);
  if (cancel) cancel.hidden = true;
  fillPictures(box);
}
