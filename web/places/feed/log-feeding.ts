// "Log a feeding": which feed, how much in any of its measures, a new bag, a note and a picture.
// Its markup is in log-feeding-markup.ts, its checks and records in log-feeding-save.ts, and the
// wiring of the amount and the picture in log-feeding-amount.ts and log-feeding-picture.ts.
import { localToday } from '../../core/dates';
import { $ } from '../../core/kit/dom';
import { val } from '../../core/kit/date-fields';
import { modal, tell } from '../../core/kit/modal';
import { isRefusal, type Refusal } from '../../core/kit/refusal';
import { saveRecords, settle } from '../../core/kit/save';
import type { AppState } from '../../core/state/app-state';
import { savePicture } from '../../core/store/pictures';
import { pictureSource } from '../../documents';
import { drawMeasure, wireAmount } from './log-feeding-amount';
import { startFeeding, type FeedingDialog, type LogFeedingOptions } from './log-feeding-dialog';
import { logFeedingHtml } from './log-feeding-markup';
import { drawPicture, takePicture } from './log-feeding-picture';
import { checkFeeding, feedingRecords, type FeedingInput } from './log-feeding-save';
import { wireNewBagButton } from './new-bag';

export type { LogFeedingOptions } from './log-feeding-dialog';

/** Save: the feed and amount checked, a required picture taken, then one batch. */
async function saveFeeding(d: FeedingDialog, current: () => AppState, after?: () => void): Promise<boolean | Refusal> {
  const input: FeedingInput = { fid: d.fid, amountText: val(d.box, '#lfAmt'), key: d.key, note: val(d.box, '#lfNote'), pid: d.pid, chore: d.chore, bag: d.bag };
  const checked = checkFeeding(current(), input);
  if (isRefusal(checked)) return checked;
  // A missing required picture opens the camera; the feeding saves once the picture is taken.
  if (d.rule === 'required' && !d.pic && !(await takePicture(d))) return false;
  const photo = d.pic && d.rule !== 'off' ? await savePicture(d.pic) : undefined;
  const done = feedingRecords(current(), input, checked, localToday(), photo);
  await saveRecords(done.records, { toast: done.toast });
  after?.();
  return true;
}

/** Opens the dialog; `current` gives the farm state afresh, at the opening and again at the save. */
export function logFeedingForm(current: () => AppState, opts: LogFeedingOptions, person: string | null, after?: () => void): void {
  const state = current();
  const feeds = [...state.feeds.values()].filter((f) => f.active);
  if (feeds.length === 0) {
    settle(tell('No feeds yet', 'A parent adds the feeds (hay, layer ration...) on the Feed page first.'));
    return;
  }
  const start = startFeeding(state, feeds, opts, person);
  const title = `🌾 Log a feeding${start.chore ? ` - ${start.chore.title}` : ''}`;
  const box = modal(title, logFeedingHtml(feeds, start.fid, opts.n, opts.note, start.rule !== 'off'), () => saveFeeding(d, current, after));
  const d: FeedingDialog = { ...start, box, source: 'camera' };
  $('#lfFeed', box)?.addEventListener('change', (e) => {
    d.fid = (e.currentTarget as HTMLSelectElement).value;
    drawMeasure(d);
    drawPicture(d);
  });
  wireAmount(d);
  wireNewBagButton($('#lfBag', box)!, d.bag, (on) => {
    d.bag = on;
  });
  drawMeasure(d);
  drawPicture(d);
  // The line says where the picture will come from once that is known.
  settle(
    pictureSource().then((found) => {
      d.source = found;
      if (box.isConnected) drawPicture(d);
    }),
  );
}
