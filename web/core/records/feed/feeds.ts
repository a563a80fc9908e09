import type { EventData } from '../../log/event';
import { recordMaker } from '../../log/new-record';
import type { AppState } from '../../state/app-state';
import { asText, isGiven, isRecord, toNumber } from '../../state/event-data';
import type { Feed, FeedMeasure } from '../../state/types/feed';

/** Given: present and not null. */
function given(data: EventData, key: string): boolean {
  return isGiven(data, key) && data[key] !== null;
}

function numberOrDefault(value: unknown, fallback: number): number {
  const n = toNumber(value);
  return Number.isNaN(n) || n === 0 ? fallback : n;
}

function measureOrNull(value: unknown): FeedMeasure | null {
  if (!isRecord(value)) return null;
  const name = asText(value.name).trim().slice(0, 30);
  const size = toNumber(value.size);
  return name && size > 0 ? { name, size } : null;
}

function positiveOrNull(value: unknown): number | null {
  const n = toNumber(value);
  return n > 0 ? n : null;
}

function setFeed(state: AppState, data: EventData): void {
  const fid = asText(data.fid);
  if (!fid) return;
  const stored = state.feeds.get(fid);
  const feed: Feed = {
    fid,
    name: given(data, 'name') ? asText(data.name) : (stored?.name ?? 'Feed'),
    unit: given(data, 'unit') ? (data.unit === 'kg' ? 'kg' : 'lb') : (stored?.unit ?? 'lb'),
    bagSize: given(data, 'bagSize') ? numberOrDefault(data.bagSize, 50) : (stored?.bagSize ?? 50),
    lowDays: given(data, 'lowDays') ? numberOrDefault(data.lowDays, 7) : (stored?.lowDays ?? 7),
    active: given(data, 'active') ? Boolean(data.active) : (stored?.active ?? true),
    per: isGiven(data, 'per') ? measureOrNull(data.per) : (stored?.per ?? null),
    perNo: null,
  };
  if (isGiven(data, 'perNo')) feed.perNo = positiveOrNull(data.perNo);
  else if (!isGiven(data, 'per')) feed.perNo = stored?.perNo ?? null;
  state.feeds.set(fid, feed);
}

export const feedSetKinds = {
  'feed.set': setFeed,
};

export const feedSet = recordMaker<{ fid: string } & Partial<Omit<Feed, 'fid'>>>('feed.set');
