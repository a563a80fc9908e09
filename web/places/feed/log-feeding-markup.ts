// The markup of "Log a feeding": the feed, the amount in one of its measures, a new bag, a note and
// the picture's place.
import { esc } from '../../core/kit/escape';
import { CHOOSE_FILE_LINE, type PictureSource } from '../../documents';
import type { Feed } from '../../core/state/types/feed';
import { newBagButton } from './new-bag';

/** The dialog's fields, with the feed `fid` picked and the amount and note given. */
export function logFeedingHtml(feeds: readonly Feed[], fid: string, amount: unknown, note: unknown, withPicture: boolean): string {
  const feedOptions = ['<option value="">- Pick -</option>',
    ...feeds.map((f) => `<option value="${esc(f.fid)}"${f.fid === fid ? ' selected' : ''}>${esc(f.name)}</option>`)].join('');
  return `<label>Which feed<select id="lfFeed">${feedOptions}</select></label>` +
    `<label>How much<span class="lfamt"><input id="lfAmt" type="text" inputmode="decimal" placeholder="E.g. 2" value="${esc(amount ?? '')}"> of ` +
    `<select id="lfM"></select></span></label><div id="lfGrid" class="scoopgrid"></div><div id="lfQuick" class="lfquick"></div>` +
    `<p id="lfEq" class="muted"></p>${newBagButton('lfBag')}` +
    `<label>Note <span class="muted">(Optional)</span><input id="lfNote" type="text" value="${esc(note ?? '')}" ` +
    `placeholder="E.g. filled the hay feeder, feeder was half full"></label>` +
    (withPicture ? `<div id="lfPic" class="lfpic"></div>` : '');
}

/** The line over the picture button while there is no picture: a camera opens, or a file is chosen. */
export function pictureLine(required: boolean, source: PictureSource): string {
  if (!required) return 'A picture is optional.';
  return source === 'file'
    ? `A picture is needed - ${CHOOSE_FILE_LINE}.`
    : 'A picture is needed - the camera opens (a new one, not from the gallery).';
}
