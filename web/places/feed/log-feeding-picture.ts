// "Log a feeding": the picture of the feed put out, asked for, optional or off by the chore.
import { $ } from '../../core/kit/dom';
import { val } from '../../core/kit/date-fields';
import { esc } from '../../core/kit/escape';
import { settle } from '../../core/kit/save';
import { cameraScreen, pictureButtonLabel } from '../../documents';
import { feedNow, type FeedingDialog } from './log-feeding-dialog';
import { pictureLine } from './log-feeding-markup';

export function drawPicture(d: FeedingDialog): void {
  const area = $('#lfPic', d.box);
  if (!area) return;
  const say = pictureLine(d.rule === 'required', d.source);
  const label = pictureButtonLabel({ source: d.source, required: d.rule === 'required', taken: Boolean(d.pic), noun: 'picture' });
  area.innerHTML = (d.pic ? `<img class="lfshot" src="${esc(d.pic)}" alt="">` : `<p class="muted">${esc(say)}</p>`) +
    `<button type="button" class="btn ghost" id="lfCam">${esc(label)}</button>`;
  $('#lfCam', area)?.addEventListener('click', () => settle(takePicture(d)));
}

/** Opens the camera (the dialog is put back afterwards); true when a picture was taken. */
export async function takePicture(d: FeedingDialog): Promise<boolean> {
  const feed = feedNow(d);
  const who = d.pid ? (d.state.people.get(d.pid)?.name ?? null) : null;
  const shot = await cameraScreen(`🌾 Fed ${feed?.name ?? 'feed'}`, who, {
    t: 'feedlog', fid: d.fid, n: val(d.box, '#lfAmt'), m: d.key, note: val(d.box, '#lfNote'), pid: d.pid, cid: d.chore?.cid ?? '', bag: d.bag,
  });
  if (!shot) return false;
  d.pic = shot;
  drawPicture(d);
  return true;
}
