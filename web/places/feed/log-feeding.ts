// "Log a feeding": which feed, how much in any of its measures, a new bag, a note and a picture.
import { choreFeed } from '../../core/queries/chore-counts';
import { localToday } from '../../core/dates';
import { $ } from '../../core/kit/dom';
import { val } from '../../core/kit/date-fields';
import { esc } from '../../core/kit/escape';
import { modal, tell } from '../../core/kit/modal';
import { isRefusal, type Refusal } from '../../core/kit/refusal';
import { saveRecords } from '../../core/kit/save';
import type { AppState } from '../../core/state/app-state';
import type { Feed } from '../../core/state/types/feed';
import { savePicture } from '../../core/store/pictures';
import { cameraScreen, pictureSource, type PictureSource } from '../../documents';
import { usualScoops } from './feeding-chores';
import { feedMeasures, measureOf, measureText } from './measures';
import { wireNewBagButton } from './new-bag';
import { numText } from '../numbers';
import { feedAmount } from './feed-amount';
import { logFeedingHtml, pictureLine } from './log-feeding-markup';
import { checkFeeding, feedingRecords, type FeedingInput } from './log-feeding-save';
import { scoopGrid, type ScoopGrid } from './scoop-grid';
import { settle } from '../../core/kit/save';

export interface LogFeedingOptions {
  fid?: unknown;
  cid?: unknown;
  pid?: unknown;
  n?: unknown;
  m?: unknown;
  note?: unknown;
  /** A picture already taken, as a data URL. */
  pic?: unknown;
  bag?: unknown;
}

const QUICK: Record<string, number[]> = { unit: [1, 2, 5, 10, 25, 50], bag: [0.5, 1, 2, 3, 4] };
const text = (v: unknown): string => (typeof v === 'string' ? v : '');

function measureLabel(feed: Feed, key: string): string {
  const [k, name, weight] = measureOf(feed, key);
  return k === 'unit' ? name : `${name} (${numText(weight)} ${feed.unit})`;
}

/** Opens the dialog; `current` gives the farm state afresh, at the opening and again at the save. */
export function logFeedingForm(current: () => AppState, opts: LogFeedingOptions, person: string | null, after?: () => void): void {
  const state = current();
  const feeds = [...state.feeds.values()].filter((f) => f.active);
  if (feeds.length === 0) {
    settle(tell('No feeds yet', 'A parent adds the feeds (hay, layer ration...) on the Feed page first.'));
    return;
  }
  const chore = text(opts.cid) ? state.chores.get(text(opts.cid)) : undefined;
  let fid = text(opts.fid) || (chore ? choreFeed(state, chore)?.fid ?? '' : '') || (feeds.length === 1 ? feeds[0]!.fid : '');
  if (!state.feeds.get(fid)?.active) fid = '';
  const pid = text(opts.pid) || person;
  const rule = chore?.feedPhoto ?? 'required';
  let key = text(opts.m) || 'per';
  let pic = text(opts.pic) || null;
  let bag = opts.bag === true;
  let source: PictureSource = 'camera';
  let grid: ScoopGrid | null = null;
  const usual = chore ? usualScoops(state, chore) : { n: 5, from: '' };

  const body = logFeedingHtml(feeds, fid, opts.n, opts.note, rule !== 'off');
  const title = `🌾 Log a feeding${chore ? ` - ${chore.title}` : ''}`;
  const box = modal(title, body, async (b) => save(b));

  const feedNow = (): Feed | undefined => state.feeds.get(fid);
  const amount = (): number => feedAmount(val(box, '#lfAmt'));
  const amountField = $<HTMLInputElement>('#lfAmt', box)!;

  const drawEq = (): void => {
    const feed = feedNow();
    const n = amount();
    const eq = $('#lfEq', box)!;
    eq.textContent = feed && n > 0 ? `= ${measureText(feed, n, key)} of ${feed.name}` : '';
  };
  const drawMeasure = (): void => {
    const feed = feedNow();
    const select = $<HTMLSelectElement>('#lfM', box)!;
    const measures = feed ? feedMeasures(feed) : [];
    if (feed && !measures.some((m) => m[0] === key)) key = measures[0]![0];
    select.innerHTML = measures
      .map(([k]) => `<option value="${k}"${k === key ? ' selected' : ''}>${esc(measureLabel(feed!, k))}</option>`)
      .join('');
    const gridEl = $('#lfGrid', box)!;
    const quick = $('#lfQuick', box)!;
    gridEl.innerHTML = '';
    quick.innerHTML = '';
    grid = null;
    if (feed && key === 'per') {
      const n = amount();
      grid = scoopGrid(gridEl, {
        usual: usual.n,
        ...(chore ? { tag: usual.from === 'ration' ? 'ration' : usual.from ? 'usual' : '' } : { tag: '' }),
        value: Number.isInteger(n) ? n : null,
        onPick: (picked) => {
          amountField.value = picked === null ? '' : String(picked);
          drawEq();
        },
      });
    } else if (feed) {
      quick.innerHTML = (QUICK[key] ?? [])
        .map((q) => `<button type="button" class="mini" data-q="${q}">${esc(numText(q))}</button>`)
        .join('');
      for (const b of quick.querySelectorAll<HTMLButtonElement>('[data-q]')) {
        b.addEventListener('click', () => {
          amountField.value = b.dataset.q ?? '';
          drawEq();
        });
      }
    }
    drawEq();
  };
  const drawPic = (): void => {
    const area = $('#lfPic', box);
    if (!area) return;
    const say = pictureLine(rule === 'required', source);
    const label = pic ? '📷 Retake' : rule === 'required' ? '📷 Take the picture' : '📷 Take a picture';
    area.innerHTML = (pic ? `<img class="lfshot" src="${esc(pic)}" alt="">` : `<p class="muted">${esc(say)}</p>`) +
      `<button type="button" class="btn ghost" id="lfCam">${esc(label)}</button>`;
    $('#lfCam', area)?.addEventListener('click', () => settle(takePicture()));
  };
  const takePicture = async (): Promise<boolean> => {
    const feed = feedNow();
    const who = pid ? state.people.get(pid)?.name ?? null : null;
    const shot = await cameraScreen(`🌾 Fed ${feed?.name ?? 'feed'}`, who, {
      t: 'feedlog', fid, n: val(box, '#lfAmt'), m: key, note: val(box, '#lfNote'), pid, cid: chore?.cid ?? '', bag,
    });
    if (!shot) return false;
    pic = shot;
    drawPic();
    return true;
  };

  async function save(b: HTMLElement): Promise<boolean | Refusal> {
    const input: FeedingInput = { fid, amountText: val(b, '#lfAmt'), key, note: val(b, '#lfNote'), pid, chore, bag };
    const checked = checkFeeding(current(), input);
    if (isRefusal(checked)) return checked;
    // A missing required picture opens the camera; the feeding saves once the picture is taken.
    if (rule === 'required' && !pic && !(await takePicture())) return false;
    const photo = pic && rule !== 'off' ? await savePicture(pic) : undefined;
    const done = feedingRecords(current(), input, checked, localToday(), photo);
    await saveRecords(done.records, { toast: done.toast });
    after?.();
    return true;
  }

  $('#lfFeed', box)?.addEventListener('change', (e) => {
    fid = (e.currentTarget as HTMLSelectElement).value;
    drawMeasure();
    drawPic();
  });
  $('#lfM', box)?.addEventListener('change', (e) => {
    key = (e.currentTarget as HTMLSelectElement).value;
    drawMeasure();
  });
  amountField.addEventListener('input', () => {
    const n = amount();
    if (grid && Number.isInteger(n)) grid.set(n);
    drawEq();
  });
  wireNewBagButton($('#lfBag', box)!, bag, (on) => {
    bag = on;
  });
  drawMeasure();
  drawPic();
  // The line says where the picture will come from once that is known.
  settle(
    pictureSource().then((found) => {
      source = found;
      if (box.isConnected) drawPic();
    }),
  );
}
