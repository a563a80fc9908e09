// "📷 Send a picture": the kind, the animals, who's in it, tags, a note and the picture; sends
// at once or waits for a parent, as the send model decides. Its markup is in send-picture-markup.ts,
// the wiring of its parts in send-picture-parts.ts, and sending in send-picture-send.ts.
import { isParentMode } from '../../core/authority/parent-mode';
import { $ } from '../../core/kit/dom';
import { modal } from '../../core/kit/modal';
import { currentPerson } from '../../core/kit/notes';
import { settle } from '../../core/kit/save';
import { appState } from '../../core/store/records';
import { wireVoiceFields } from '../voice';
import { pictureSource } from '../camera';
import { PICTURE_KINDS, type PictureKind } from './picture-kinds';
import { animalGroups, taggablePeople, usedTags } from './send-choices';
import type { PictureDraft, SendDialog } from './send-picture-context';
import { sendPictureHtml } from './send-picture-markup';
import { wireParts } from './send-picture-parts';
import { sendPicture, takePicture } from './send-picture-send';
import { addTags } from './send-model';

export type { PictureDraft } from './send-picture-context';

/** The note over the picture button on a device that picks a picture file instead of taking one. */
const FILE_NOTE = 'Choose a picture file - this device has no camera Barnlow can use.';

const isKind = (k: unknown): k is PictureKind => PICTURE_KINDS.some((row) => row.key === k);
const strings = (v: unknown): string[] => (Array.isArray(v) ? v.filter((x): x is string => typeof x === 'string') : []);

/** Opens the send dialog, optionally filled from a camera draft; `after` runs once something was sent. */
export function sendPictureDialog(draft: PictureDraft = {}, after?: () => void): HTMLElement {
  const state = appState;
  const person = currentPerson();
  const groups = animalGroups(state, person);
  const kind: PictureKind = isKind(draft.kind) ? draft.kind : 'fun';
  const pic = typeof draft.pic === 'string' && draft.pic ? draft.pic : null;
  const pids = strings(draft.pids);
  const body = sendPictureHtml({
    kind, people: taggablePeople(state), pids, usedTags: usedTags(state), tagText: draft.tag ?? '', note: draft.note ?? '', pic,
  });
  const box = modal('📷 Send a picture', body, () => sendPicture(d, after), 'Send it');
  const d: SendDialog = {
    box, state, person, parent: isParentMode(state), draft, groups,
    names: new Map([...groups.mine, ...groups.others].map((a) => [a.uid, a.name])),
    kind, pic, more: strings(draft.more), pids, tags: addTags([], strings(draft.tags).join(',')), ear: 'L',
  };
  wireParts(d);
  $('#spCam', box)?.addEventListener('click', () => settle(takePicture(d, false)));
  wireVoiceFields(box);
  // Where no camera can be used, the camera screen offers a picture file: the note says so.
  settle(
    pictureSource().then((source) => {
      const note = $<HTMLElement>('#spCamNote', box);
      if (source === 'file' && note) note.textContent = FILE_NOTE;
    }),
  );
  return box;
}
