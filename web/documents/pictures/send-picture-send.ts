// "📷 Send a picture" sent: something shown in a fun picture, the picture taken (the camera opens
// when it is missing, and sends once it is in), then one batch; the cheer pop-up or the toast.
import { localToday } from '../../core/dates';
import { $ } from '../../core/kit/dom';
import { tell } from '../../core/kit/modal';
import { settle } from '../../core/kit/save';
import { toast } from '../../core/kit/toast';
import { service } from '../../core/shell/service-registry';
import { savePicture } from '../../core/store/pictures';
import { appendEvents, appState, newId } from '../../core/store/records';
import { cameraScreen } from '../camera';
import { pictureKind } from './picture-kinds';
import { funOrOther, readDraft, type SendDialog } from './send-picture-context';
import { takeTypedTags } from './send-picture-parts';
import { sendRecords, showsSomething } from './send-model';

/** Shows the picture taken in the dialog. */
function showPicture(d: SendDialog, shot: string): void {
  const img = $<HTMLImageElement>('#spPic', d.box);
  if (img) {
    img.src = shot;
    img.hidden = false;
  }
  const note = $<HTMLElement>('#spCamNote', d.box);
  if (note) note.hidden = true;
  const cam = $<HTMLButtonElement>('#spCam', d.box);
  if (cam) cam.textContent = '📷 Retake';
}

/** Opens the camera (the dialog comes back after it); with `thenSend`, sends once the picture is in. */
export async function takePicture(d: SendDialog, thenSend: boolean): Promise<void> {
  const draft = readDraft(d);
  const name = draft.uid ? d.names.get(draft.uid) : '';
  const shot = await cameraScreen(`${pictureKind(d.kind).label}${name ? ` - ${name}` : ''}`, null, { t: 'aphoto', ...draft }, true);
  if (!shot) return;
  d.pic = shot;
  showPicture(d, shot);
  if (thenSend) $<HTMLButtonElement>('#mSave', d.box)?.click();
}

export async function sendPicture(d: SendDialog, after?: () => void): Promise<boolean> {
  takeTypedTags(d);
  const draft = readDraft(d);
  const several = funOrOther(d);
  if (several && !showsSomething({ uid: draft.uid ?? null, more: d.more, pids: d.pids, tags: d.tags })) {
    await tell("Who or what's in it?", 'Pick an animal, tap a person, or type a tag.');
    return false;
  }
  if (!d.pic) {
    toast('Now the picture');
    settle(takePicture(d, true));
    return false;
  }
  const photo = await savePicture(d.pic);
  const result = sendRecords(appState, {
    kind: d.kind, uid: draft.uid ?? null, more: several ? d.more : [], pids: several ? d.pids : [], tags: several ? d.tags : [],
    note: draft.note ?? '', tagText: draft.tag ?? '', ear: d.ear, by: d.person, parentMode: d.parent, today: localToday(), photo,
    picId: newId(), subId: newId(),
  });
  await appendEvents(...result.records);
  // A new fun picture gets the cheer pop-up; where none is offered, the plain toast.
  const popUp = service('cheerToast');
  const shown = result.cheer ?? result.toast;
  if (result.cheer && popUp) popUp(result.cheer);
  else if (shown) toast(shown);
  void Promise.resolve().then(() => service('syncNow')?.()).catch(() => {});
  after?.();
  return true;
}
