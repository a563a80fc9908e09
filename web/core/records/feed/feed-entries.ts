// Dated feed entries: purchases, feedings, opened bags and recounts.
import type { EventData, LogEvent } from '../../log/event';
import { recordMaker } from '../../log/new-record';
import type { AppState } from '../../state/app-state';
import { asText, cutText, isGiven, textOrNull, toNumber } from '../../state/event-data';
import type { FeedLog } from '../../state/types/feed';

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
  let who: Pick<FeedLog, 'cid' | 'by'> = {};
  if (isGiven(data, 'cid')) who = { cid: asText(data.cid), by: textOrNull(data.by) };
  else if (isGiven(data, 'by')) who = { by: textOrNull(data.by) };
  state.feedLogs.push({
    fid: asText(data.fid),
    date: asText(data.date),
    amount: numberOrZero(data.amount),
    note: asText(data.note),
    id: ev.id,
    ...(isGiven(data, 'uid') ? { uid: asText(data.uid) } : {}),
    ...who,
    ...(isGiven(data, 'photo') ? { photo: asText(data.photo) } : {}),
    ...(isGiven(data, 'qty') ? { qty: cutText(data.qty, 60) } : {}),
    ...(n > 0 ? { n } : {}),
    at: ev.at,
  });
}

function openBag(state: AppState, data: EventData, ev: LogEvent): void {
  const fid = asText(data.fid);
  const date = asText(data.date);
  if (!fid || !date) return;
  state.feedBags.push({
    fid,
    date,
    id: ev.id,
    at: ev.at,
    by: textOrNull(data.by),
    ...(isGiven(data, 'cid') ? { cid: asText(data.cid) } : {}),
  });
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
