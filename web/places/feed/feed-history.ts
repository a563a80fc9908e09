// The folded history of a feed card: purchases, feedings, recounts and opened bags, newest first.
import { localToday, shortDate } from '../../core/dates';
import { esc } from '../../core/kit/escape';
import { fixButtons } from '../../core/fixes/fix-buttons';
import { findEvent } from '../../core/fixes/fix-targets';
import type { AppState } from '../../core/state/app-state';
import type { FeedBag, FeedBuy, FeedCount, FeedLog } from '../../core/state/types/feed';
import { perStateByKey } from '../../core/state/per-state';
import { NOT_FEED_STOCK_KINDS } from '../../core/queries/feed-kinds';
import { twoDecimals } from '../../documents';
import { feedIndex } from './feed-index';
import { numText } from '../numbers';
import { packCount, packWord } from './pack-word';

export const HISTORY_SHOWN = 40;

/** One line of the history; its words are made only for the lines shown. */
type Entry =
  | { date: string; id: string; type: 'buy'; rec: FeedBuy }
  | { date: string; id: string; type: 'log'; rec: FeedLog }
  | { date: string; id: string; type: 'count'; rec: FeedCount }
  | { date: string; id: string; type: 'bag'; rec: FeedBag };

function who(state: AppState, pid: string | null | undefined): string {
  return (pid && state.people.get(pid)?.name) || '';
}

function entryText(state: AppState, fid: string, e: Entry): string {
  const feed = state.feeds.get(fid);
  const unit = feed?.unit ?? 'lb';
  switch (e.type) {
    case 'buy': {
      const buy = e.rec;
      const pack = packWord(feed);
      const bags = `Bought ${numText(buy.bags)} ${packCount(pack, buy.bags)} × ${numText(buy.size)} ${unit}`;
      return bags + (buy.price > 0 ? ` - $${twoDecimals(buy.price)}` : '');
    }
    case 'log': {
      const log = e.rec;
      let text = log.qty ? `Fed ${log.qty}` : `Fed ${numText(log.amount)} ${unit}`;
      const by = who(state, log.by);
      if (by) text += ` by ${by}`;
      if (log.note) text += ` - ${log.note}`;
      return text;
    }
    case 'count':
      return `Recount: ${numText(e.rec.amount)} ${unit} left`;
    case 'bag': {
      const by = who(state, e.rec.by);
      return `📦 Opened a new bag${by ? ` - ${by}` : ''}`;
    }
  }
}

function buildEntries(state: AppState, fid: string): Entry[] {
  const list: Entry[] = [];
  const index = feedIndex(state, fid);
  for (const rec of index.buys) list.push({ date: rec.date, id: rec.id, type: 'buy', rec });
  for (const rec of index.logs) list.push({ date: rec.date, id: rec.id, type: 'log', rec });
  for (const rec of index.counts) list.push({ date: rec.date, id: rec.id, type: 'count', rec });
  for (const rec of index.bags) list.push({ date: rec.date, id: rec.id, type: 'bag', rec });
  // Newest date first; within a day the later entry first.
  const keyed = list.map((e) => ({ e, key: `${e.date} ${findEvent(e.id, state)?.at ?? ''}` }));
  keyed.sort((a, b) => (a.key < b.key ? 1 : a.key > b.key ? -1 : 0));
  return keyed.map((k) => k.e);
}

/** Each feed's history, worked out on the first draw that shows it and kept while the state lasts. */
const entriesOf = perStateByKey(buildEntries, { unchangedBy: NOT_FEED_STOCK_KINDS });

export function feedHistory(state: AppState, fid: string, today: string = localToday()): string {
  const entries = entriesOf(state, fid);
  if (entries.length === 0) return '';
  const rows = entries.slice(0, HISTORY_SHOWN).map((e) => {
    const photo = e.type === 'log' ? e.rec.photo : undefined;
    const thumb = photo ? `<img class="fthumb" data-pic="${esc(photo)}" alt="">` : '';
    return `<li data-entry="${esc(e.id)}"><span class="muted">${esc(shortDate(e.date, today))}</span> ${esc(entryText(state, fid, e))}${thumb} ${fixButtons(e.id, state)}</li>`;
  });
  return `<details class="fhist"><summary>History (${entries.length}) - Fix or remove an entry</summary><ul>${rows.join('')}</ul></details>`;
}
