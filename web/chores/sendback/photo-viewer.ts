// The photo of a check-off, with its line and notes; a parent may send it back or delete the photo.
import { isParentMode } from '../../core/authority/parent-mode';
import { $ } from '../../core/kit/dom';
import { esc } from '../../core/kit/escape';
import { closeModal, modal } from '../../core/kit/modal';
import { noteThread } from '../../core/kit/notes';
import { deletePictureForGood } from '../../documents';
import { appState } from '../../core/store/records';
import { pictureUrl } from '../../core/store/pictures';
import { localWhen } from '../checkoff/when';
import { sendBackDialog } from './send-back-dialog';
import { settle } from '../../core/kit/save';

export function donePhotoViewer(cid: string, date: string, after?: () => void): void {
  const chore = appState.chores.get(cid);
  const done = appState.choreDone.get(`${cid}|${date}`);
  if (!chore || !done) return;
  const name = done.by ? appState.people.get(done.by)?.name : undefined;
  const parent = isParentMode();
  let body =
    `<div class="chviewer">${done.photo ? `<img class="chbig" alt="">` : ''}</div>` +
    `<p>${esc(`Done ${localWhen(done.at)}${name ? ` by ${name}` : ''}${done.note ? ` - ${done.note}` : ''}`)}</p>` +
    noteThread(done.log ?? [], 0);
  if (parent) {
    body += `<p><button type="button" class="btn ghost" id="pvBack">Not done - Send it back</button>` +
      (done.photo ? ` <button type="button" class="btn ghost danger" id="pvDelete">🗑 Delete the photo for good</button>` : '') + `</p>` +
      `<p class="muted">${esc(`Sending it back takes the check-off away, so it shows as not done again on ${name ? `${name}'s` : 'their'} phone.`)}</p>`;
  }
  const box = modal(chore.title, body, () => true, 'Close');
  const cancel = $('#mCancel', box);
  if (cancel) cancel.hidden = true;
  const img = $<HTMLImageElement>('.chbig', box);
  if (img && done.photo) {
    settle(pictureUrl(done.photo).then((url) => {
      if (url) img.src = url;
      else img.replaceWith(Object.assign(document.createElement('p'), { className: 'muted', textContent: 'The photo is still on its way (It comes with the next sync).' }));
    }));
  }
  $('#pvBack', box)?.addEventListener('click', () => {
    closeModal();
    sendBackDialog(chore, date, after);
  });
  $('#pvDelete', box)?.addEventListener('click', () => {
    closeModal();
    if (done.photo) settle(deletePictureForGood(done.photo, after));
  });
}
