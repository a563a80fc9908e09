// Setting up or changing a feed: its name, unit, bag size, own measure and warning days.
import { refuse } from '../../core/kit/refusal';
import { isParentMode } from '../../core/authority/parent-mode';
import { $ } from '../../core/kit/dom';
import { val } from '../../core/kit/date-fields';
import { esc } from '../../core/kit/escape';
import { modal, tell } from '../../core/kit/modal';
import { feedSet } from '../../core/records/feed/feeds';
import type { AppState } from '../../core/state/app-state';
import { appendEvents, newId } from '../../core/store/records';
import { WHOLE_DAYS, typedNumber } from '../../shared/typed-number';
import { feedAmount } from './feed-amount';
import { settle } from '../../core/kit/save';

export const MEASURE_SUGGESTIONS = [
  'flake', 'scoop', 'bucket', 'crock', 'coffee can', 'can', 'pail', 'square bale', 'round bale', 'wheelbarrow', 'forkful',
] as const;

function measureLine(name: string, unit: string): string {
  const what = name ? `${name}s` : 'it';
  return `Then feedings and rations can be typed in ${what} too (2 flakes = 10 lb) - the tracker still counts ${unit}. ` +
    `A rough guess of the weight is fine: tap "I opened a new bag" at feedings and Barnlow checks it against the bags.`;
}

export function feedForm(state: AppState, fid: string | null): void {
  if (!isParentMode(state)) {
    settle(tell('Parent devices only', 'Feeds are set up on the PC or a parent phone. This phone can still log feedings, counts and purchases.'));
    return;
  }
  const stored = fid ? state.feeds.get(fid) : undefined;
  const metric = state.farm.units === 'metric';
  const feed = stored ?? {
    fid: newId(), name: '', unit: metric ? 'kg' : 'lb', bagSize: metric ? 25 : 50, lowDays: 7, active: true, per: null, perNo: null,
  };
  const unitOption = (v: string, label: string): string =>
    `<option value="${v}"${feed.unit === v ? ' selected' : ''}>${label}</option>`;
  const body =
    `<label>Feed<input id="fsName" type="text" value="${esc(feed.name)}" placeholder="E.g. 16% goat pellets, Alfalfa hay"></label>` +
    `<label>Measured in<select id="fsUnit">${unitOption('lb', 'Pounds')}${unitOption('kg', 'Kilograms')}</select></label>` +
    `<label>Bag / Bale size<input id="fsBag" type="text" inputmode="decimal" value="${esc(feed.bagSize)}"></label>` +
    `<label>Our own measure <span class="muted">(Optional)</span><input id="fsPer" type="text" list="fsPerList" ` +
    `value="${esc(feed.per?.name ?? '')}" placeholder="Flake, scoop, bucket, crock, coffee can..."></label>` +
    `<datalist id="fsPerList">${MEASURE_SUGGESTIONS.map((m) => `<option value="${esc(m)}">`).join('')}</datalist>` +
    `<label>One weighs about (<span id="fsUnitWord">${esc(feed.unit)}</span>)<input id="fsSize" type="text" inputmode="decimal" ` +
    `value="${esc(feed.per ? feed.per.size : '')}"></label>` +
    `<p class="muted" id="fsLine">${esc(measureLine(feed.per?.name ?? '', feed.unit))}</p>` +
    `<label>Warn me when this many days are left<input id="fsLow" type="text" inputmode="numeric" value="${esc(feed.lowDays)}"></label>` +
    (stored ? `<label class="tick"><input id="fsActive" type="checkbox"${feed.active ? ' checked' : ''}> Still using this feed</label>` : '');
  const box = modal(stored ? `Edit - ${feed.name}` : 'New feed', body, async (b) => {
    const name = val(b, '#fsName');
    if (!name) {
      return refuse(b, 'Name the feed', '#fsName');
    }
    const bagText = val(b, '#fsBag');
    const bagSize = bagText === '' ? 50 : feedAmount(bagText);
    if (!(bagSize > 0)) {
      return refuse(b, 'How much is in one bag or bale?', '#fsBag');
    }
    const perName = val(b, '#fsPer');
    const size = feedAmount(val(b, '#fsSize'));
    if (perName && !(size > 0)) {
      return refuse(b, `How much does one ${perName} weigh?`, '#fsSize');
    }
    const low = typedNumber(val(b, '#fsLow'), WHOLE_DAYS);
    // A number below 0 reads as none: it is refused, not taken as a blank.
    if ((low !== null && Number.isNaN(low)) || (low === null && val(b, '#fsLow') !== '')) {
      return refuse(b, 'How many days? Type a whole number.', '#fsLow');
    }
    const per = perName ? { name: perName, size } : null;
    const keepNo = feed.perNo !== null && per !== null && feed.per !== null && feed.per.size === size;
    await appendEvents(feedSet({
      fid: feed.fid,
      name,
      unit: val(b, '#fsUnit') === 'kg' ? 'kg' : 'lb',
      bagSize,
      lowDays: low ?? 7,
      per,
      ...(keepNo ? { perNo: feed.perNo } : {}),
      active: stored ? Boolean($<HTMLInputElement>('#fsActive', b)?.checked) : true,
    }));
    return true;
  });
  const redrawLine = (): void => {
    const unit = val(box, '#fsUnit') || feed.unit;
    const word = $('#fsUnitWord', box);
    if (word) word.textContent = unit;
    const line = $('#fsLine', box);
    if (line) line.textContent = measureLine(val(box, '#fsPer'), unit);
  };
  $('#fsPer', box)?.addEventListener('input', redrawLine);
  $('#fsUnit', box)?.addEventListener('change', redrawLine);
}
