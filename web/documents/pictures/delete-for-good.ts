// Deleting a picture everywhere: parents only, after a plain warning; the sync run carries it out.
import { isParentMode } from '../../core/authority/parent-mode';
import { $ } from '../../core/kit/dom';
import { esc } from '../../core/kit/escape';
import { modal, tell } from '../../core/kit/modal';
import { currentPerson } from '../../core/kit/notes';
import { toast } from '../../core/kit/toast';
import type { NewRecord } from '../../core/log/new-record';
import { photoDelete } from '../../core/records/pictures/picture-store';
import { service } from '../../core/shell/service-registry';
import { appendEvents } from '../../core/store/records';

export const DELETE_TITLE = '🗑 Delete this picture for good?';

function deleteQuestion(): Promise<boolean> {
  return new Promise((resolve) => {
    let settled = false;
    const body =
      '<p>It comes off everything that uses it, and every phone, the PC and the sync server delete their copies at the next sync. ' +
      `<b>${esc("This can't be undone.")}</b></p>` +
      `<p>${esc("A copy in an export or backup you made before (USB, OneDrive) isn't touched.")}</p>`;
    const box = modal(DELETE_TITLE, body, () => {
      settled = true;
      setTimeout(() => resolve(true), 0);
      return true;
    }, 'Delete for good');
    $('#mCancel', box)?.addEventListener('click', () => {
      if (!settled) {
        settled = true;
        resolve(false);
      }
    }, { capture: true });
  });
}

export interface DeleteDeps {
  parentMode: () => boolean;
  append: (...records: NewRecord[]) => Promise<void>;
  person: () => string | null;
}

const LIVE: DeleteDeps = { parentMode: () => isParentMode(), append: appendEvents, person: currentPerson };

/** Deletes the picture everywhere after asking; true when deleted. */
export async function deletePictureForGood(photo: string, after?: () => void, deps: DeleteDeps = LIVE): Promise<boolean> {
  if (!deps.parentMode()) {
    await tell('Parents only', 'Pictures can be deleted on the PC and parent phones.');
    return false;
  }
  if (!(await deleteQuestion())) return false;
  await deps.append(photoDelete({ photo, by: deps.person() }));
  toast('Picture deleted for good');
  Promise.resolve().then(() => service('syncNow')?.()).catch(() => {});
  after?.();
  return true;
}
