// Dated feed entries: purchases, feedings, opened bags and recounts.
import type { EventData, LogEvent } from '../../log/event';
import { recordMaker } from '../../log/new-record';
import type { AppState } from '../../state/app-state';
import { asText, cutText, isGiven, textOrNull, toNumber } from '../../state/event-data';
import type { FeedBag, FeedLog } from '../../state/types/feed';

function numberOrZero(value: unknown): number {
  const n = toNumber(value);
  return Number.isNaN(n) ? 0 : n;
}

function buyFeed(state: AppState, data: EventData, ev: LogEvent): void {
  const bags = numberOrZero(data.bags);
  const size = numberOrZero(data.size);
  const amount = toNumber(data.amount);
  state.feedBuys.push({
    fid: asText(data.fid),
    date: asText(data.date),
    bags,
    size,
    amount: isGiven(data, 'amount') && !Number.isNaN(amount) ? amount : bags * size,
    price: numberOrZero(data.price),
    id: ev.id,
  });
}

function logFeeding(state: AppState, data: EventData, ev: LogEvent): void {
  const n = toNumber(data.n);
  // Fields set one by one, in the record's order, only when given.
  const log = { fid: asText(data.fid), date: asText(data.date), amount: numberOrZero(data.amount), note: asText(data.note), id: ev.id } as FeedLog;
  if (isGiven(data, 'uid')) log.uid = asText(data.uid);
  if (isGiven(data, 'cid')) log.cid = asText(data.cid);
  if (isGiven(data, 'cid') || isGiven(data, 'by')) log.by = textOrNull(data.by);
  if (isGiven(data, 'photo')) log.photo = asText(data.photo);
  if (isGiven(data, 'qty')) log.qty = cutText(data.qty, 60);
  if (n > 0) log.n = n;
  log.at = ev.at;
  state.feedLogs.push(log);
}

function openBag(state: AppState, data: EventData, ev: LogEvent): void {
  const fid = asText(data.fid);
  const date = asText(data.date);
  if (!fid || !date) return;
  const bag: FeedBag = { fid, date, id: ev.id, at: ev.at, by: textOrNull(data.by) };
  if (isGiven(data, 'cid')) bag.cid = asText(data.cid);
  state.feedBags.push(bag);
}

function countFeed(state: AppState, data: EventData, ev: LogEvent): void {
  state.feedCounts.push({ fid: asText(data.fid), date: asText(data.date), amount: numberOrZero(data.amount), id: ev.id });
}

export const feedEntryKinds = {
  'feed.buy': buyFeed,
  'feed.log': logFeeding,
  'feed.bag': openBag,
  'feed.count': countFeed,
};

export const feedBuy = recordMaker<{ fid: string; date: string; bags: number; size: number; price: number }>('feed.buy');
export const feedLog = recordMaker<{
  fid: string; date: string; amount: number; note: string;
  by?: string | null; photo?: string; qty?: string; n?: number; cid?: string; uid?: string;
}>('feed.log');
export const feedCount = recordMaker<{ fid: string; date: string; amount: number }>('feed.count');
export const feedBag = recordMaker<{ fid: string; date: string; by: string | null; cid?: string }>('feed.bag');
