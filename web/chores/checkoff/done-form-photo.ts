// The check-off dialog's photo: asked for, optional or off by the chore; taken with the camera
// (the dialog is put back afterwards, and saved at once when Done asked for the photo).
import { $ } from '../../core/kit/dom';
import { val } from '../../core/kit/date-fields';
import { esc } from '../../core/kit/escape';
import { settle } from '../../core/kit/save';
import type { CameraDraft } from '../../core/shell/service-registry';
import type { AppState } from '../../core/state/app-state';
import { cameraScreen, CHOOSE_FILE_LINE, pictureButtonLabel, pictureSource } from '../../documents';
import { chosenWho, type DoneDialog } from './done-form-dialog';

/** Takes the photo; with `saveWhenBack`, Done is pressed once it is in. */
export type TakePhoto = (saveWhenBack: boolean) => Promise<void>;

/** The dialog's fields, to put back after the camera screen. */
function draftNow(d: DoneDialog, saveWhenBack: boolean): CameraDraft {
  const v = (selector: string): string => val(d.box, selector);
  return {
    t: 'chore', cid: d.chore.cid, date: d.date, byFixed: d.view.fixedBy, by: chosenWho(d), eggN: v('#cdEggs'), eggB: v('#cdBroken'),
    flock: v('#cdFlock'), note: v('#cdNote'), feed: v('#cdFeed'), milkA: v('#cdMilk'),
    milkU: v('#cdMilkFrom'), milkUnit: v('#cdMilkUnit'), done: saveWhenBack, feedN: d.grid?.value() ?? null, feedBag: d.bag,
  };
}

function drawPhoto(d: DoneDialog, take: TakePhoto): void {
  const area = $('#cdPhoto', d.box);
  if (!area) return;
  const required = d.view.photoAsk === 'required';
  const say = !required ? 'A photo is optional.' : d.source === 'file' ? `This chore needs a photo - ${CHOOSE_FILE_LINE}.` : 'This chore needs a photo.';
  const label = pictureButtonLabel({ source: d.source, required, taken: Boolean(d.pic), noun: 'photo' });
  area.innerHTML = (d.pic ? `<img class="lfshot" src="${esc(d.pic)}" alt="">` : `<p class="muted">${esc(say)}</p>`) +
    `<button type="button" class="btn ghost" id="cdCam">${esc(label)}</button>`;
  $('#cdCam', area)?.addEventListener('click', () => settle(take(false)));
}

/** Wires the photo area; answers the step that takes the photo. */
export function wirePhoto(d: DoneDialog, state: AppState): TakePhoto {
  const take: TakePhoto = async (saveWhenBack) => {
    const by = chosenWho(d);
    const shot = await cameraScreen(d.chore.title, by ? (state.people.get(by)?.name ?? null) : null, draftNow(d, saveWhenBack));
    if (!shot || !d.box.isConnected) return;
    d.pic = shot;
    drawPhoto(d, take);
    if (saveWhenBack) $<HTMLButtonElement>('#mSave', d.box)?.click();
  };
  drawPhoto(d, take);
  // The words say where the photo will come from once that is known.
  if (d.view.photoAsk !== 'off') {
    settle(
      pictureSource().then((source) => {
        d.source = source;
        if (d.box.isConnected) drawPhoto(d, take);
      }),
    );
  }
  d.box.addEventListener('cd-picture', (e) => {
    d.pic = (e as CustomEvent<string>).detail;
    drawPhoto(d, take);
  });
  return take;
}
