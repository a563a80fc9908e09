// The folded history of a feed card: purchases, feedings, recounts and opened bags, newest first.
import { localToday, shortDate } from '../../core/dates';
import { esc } from '../../core/kit/escape';
import { fixButtons } from '../../core/fixes/fix-buttons';
import { findEvent } from '../../core/fixes/fix-targets';
import type { AppState } from '../../core/state/app-state';
import { perState } from '../../core/state/per-state';
import { NOT_FEED_STOCK_KINDS } from '../../core/queries/feed-kinds';
import { twoDecimals } from '../../documents';
import { feedIndex } from './feed-index';
import { numText } from '../numbers';
import { packCount, packWord } from './pack-word';

export const HISTORY_SHOWN = 40;

interface Entry {
  date: string;
  id: string;
  text: string;
  photo?: string;
}

function who(state: AppState, pid: string | null | undefined): string {
  return (pid && state.people.get(pid)?.name) || '';
}

function buildEntries(state: AppState, fid: string): Entry[] {
  const feed = state.feeds.get(fid);
  const unit = feed?.unit ?? 'lb';
  const pack = packWord(feed);
  const list: Entry[] = [];
  const index = feedIndex(state, fid);
  for (const buy of index.buys) {
    const bags = `Bought ${numText(buy.bags)} ${packCount(pack, buy.bags)} × ${numText(buy.size)} ${unit}`;
    list.push({ date: buy.date, id: buy.id, text: bags + (buy.price > 0 ? ` - $${twoDecimals(buy.price)}` : '') });
  }
  for (const log of index.logs) {
    let text = log.qty ? `Fed ${log.qty}` : `Fed ${numText(log.amount)} ${unit}`;
    const by = who(state, log.by);
    if (by) text += ` by ${by}`;
    if (log.note) text += ` - ${log.note}`;
    list.push({ date: log.date, id: log.id, text, ...(log.photo ? { photo: log.photo } : {}) });
  }
  for (const count of index.counts) {
    list.push({ date: count.date, id: count.id, text: `Recount: ${numText(count.amount)} ${unit} left` });
  }
  for (const bag of index.bags) {
    const by = who(state, bag.by);
    list.push({ date: bag.date, id: bag.id, text: `📦 Opened a new bag${by ? ` - ${by}` : ''}` });
  }
  // Newest date first; within a day the later entry first.
  const keyed = list.map((e) => ({ e, key: `${e.date} ${findEvent(e.id, state)?.at ?? ''}` }));
  keyed.sort((a, b) => (a.key < b.key ? 1 : a.key > b.key ? -1 : 0));
  return keyed.map((k) => k.e);
}

/** Each feed's history, worked out on the first draw that shows it and kept while the state lasts. */
const historyByFeed = perState(() => new Map<string, Entry[]>(), { unchangedBy: NOT_FEED_STOCK_KINDS });

function entriesOf(state: AppState, fid: string): Entry[] {
  const kept = historyByFeed(state);
  let entries = kept.get(fid);
  if (!entries) {
    entries = buildEntries(state, fid);
    kept.set(fid, entries);
  }
  return entries;
}

export function feedHistory(state: AppState, fid: string, today: string = localToday()): string {
  const entries = entriesOf(state, fid);
  if (entries.length === 0) return '';
  const rows = entries.slice(0, HISTORY_SHOWN).map((e) => {
    const thumb = e.photo ? `<img class="fthumb" data-pic="${esc(e.photo)}" alt="">` : '';
    return `<li data-entry="${esc(e.id)}"><span class="muted">${esc(shortDate(e.date, today))}</span> ${esc(e.text)}${thumb} ${fixButtons(e.id, state)}</li>`;
  });
  return `<details class="fhist"><summary>History (${entries.length}) - Fix or remove an entry</summary><ul>${rows.join('')}</ul></details>`;
}
