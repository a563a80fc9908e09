// Opened bags: the spans between them, how much a scoop weighs by the bags, and how long a bag lasts.
import { addDays, daysBetween, isDate } from '../../core/dates';
import type { AppState } from '../../core/state/app-state';
import type { Feed, FeedBag, FeedLog } from '../../core/state/types/feed';
import { BAND_SLACK, LAST_SPANS, SCOOP_BAND } from './constants';
import { perStateByKey } from '../../core/state/per-state';
import { NOT_FEED_STOCK_KINDS } from '../../core/queries/feed-kinds';
import { feedIndex } from './feed-index';
import { missedFeedingDays } from './feeding-chores';
import { roundTo } from '../numbers';
import { firstIndex } from '../../shared/sorted/first-index';

/** The feed's new-bag entries by date and time of entry, the first of each date only (kept per state). */
export const bagOpenings: (state: AppState, fid: string) => readonly FeedBag[] = perStateByKey((state, fid) => {
  const list: FeedBag[] = [];
  for (const bag of feedIndex(state, fid).bags) if (list.at(-1)?.date !== bag.date) list.push(bag);
  return list;
}, { unchangedBy: NOT_FEED_STOCK_KINDS });

export interface BagSpan {
  from: string;
  to: string;
  days: number;
  scoops: number;
  lb: number;
  perScoop: number | null;
  missed: number;
  ok: boolean;
  why: string;
}

/** Entered at or after the opening: by date, then time of entry. */
function notBefore(log: FeedLog, bag: FeedBag): boolean {
  return log.date !== bag.date ? log.date > bag.date : log.at >= bag.at;
}

/**
 * Kinds that change neither a feed's entries nor the days a feeding chore was missed: a day skipped
 * excuses a missed feeding, so skips are not among them. An animal's arrival, edit, head count or
 * sale changes only what the rations give a day (and which chore gives a feed reads the rations, not
 * the animals), which no span reads.
 */
export const SPANS_UNCHANGED_BY: readonly string[] = [
  ...NOT_FEED_STOCK_KINDS.filter((kind) => kind !== 'chore.skip'), 'unit.add', 'unit.edit', 'unit.status', 'group.count',
];

/**
 * Each feed's latest spans, worked out once per state and feed (Today's scoop check asks at every
 * draw): at least the last few, and back to the last few a scoop weight can be read from, or as far
 * back as anything was counted by the scoop.
 */
export const bagSpans = perStateByKey(latestSpans, { unchangedBy: SPANS_UNCHANGED_BY });

/** A span a scoop's weight can be read from. */
function usable(span: BagSpan): boolean {
  return span.ok && span.perScoop !== null;
}

/**
 * A farm opening a bag a day has thousands of spans, and the checks want only the last few: the
 * spans are worked out from a few openings back, reaching further while too few of them are usable
 * and something counted by the scoop lies further back (a span with nothing counted is never usable).
 */
function latestSpans(state: AppState, fid: string): BagSpan[] {
  const feed = state.feeds.get(fid);
  const openings = bagOpenings(state, fid);
  if (!feed || openings.length < 2) return [];
  const logs = feedIndex(state, fid).logs;
  let firstCounted = -1;
  const countedBefore = (end: number): boolean => {
    if (firstCounted < 0) {
      firstCounted = logs.findIndex((log) => log.n !== undefined && log.n > 0);
      if (firstCounted < 0) firstCounted = logs.length;
    }
    return firstCounted < end;
  };
  for (let reach = 2 * LAST_SPANS; ; reach *= 4) {
    const from = Math.max(0, openings.length - 1 - reach);
    const { spans, firstLog } = spansFrom(state, fid, feed, openings, logs, from);
    const enough = spans.length >= LAST_SPANS && spans.filter(usable).length >= LAST_SPANS;
    if (from === 0 || enough || !countedBefore(firstLog)) return spans;
  }
}

/** The spans from the opening at `from` to the last, and the position of the first feeding they hold. */
function spansFrom(
  state: AppState, fid: string, feed: Feed, openings: readonly FeedBag[], logs: readonly FeedLog[], from: number,
): { spans: BagSpan[]; firstLog: number } {
  const spans: BagSpan[] = [];
  // The missed days of these spans at once, in date order: a span's are those from its opening to
  // the day before the next. An opening on a text that is no day ends no span with days missed.
  const days = openings.slice(from).filter((bag) => isDate(bag.date));
  const missedDays = days.length < 2 ? []
    : [...missedFeedingDays(state, fid, days[0]!.date, addDays(days.at(-1)!.date, -1))].sort();
  let m = 0;
  const firstLog = firstIndex(logs, (log) => !notBefore(log, openings[from]!));
  let i = firstLog;
  for (let k = from; k + 1 < openings.length; k += 1) {
    const a = openings[k]!;
    const b = openings[k + 1]!;
    while (i < logs.length && !notBefore(logs[i]!, a)) i += 1;
    let scoops = 0;
    let byWeight = 0;
    let j = i;
    for (; j < logs.length && !notBefore(logs[j]!, b); j += 1) {
      const log = logs[j]!;
      if (log.n !== undefined) {
        if (log.n > 0) scoops += log.n;
      } else byWeight += log.amount;
    }
    i = j;
    const weight = feed.bagSize - byWeight;
    while (m < missedDays.length && missedDays[m]! < a.date) m += 1;
    let missed = 0;
    if (isDate(a.date) && isDate(b.date)) for (; m < missedDays.length && missedDays[m]! < b.date; m += 1) missed += 1;
    let why = '';
    if (!feed.per) why = 'no measure set';
    else if (scoops <= 0) why = 'nothing was counted from it';
    else if (byWeight > feed.bagSize / 2) why = 'mostly logged by weight';
    else if (missed > 0) why = `${missed} ${missed === 1 ? 'day' : 'days'} with a feeding not logged`;
    spans.push({
      from: a.date,
      to: b.date,
      days: Math.max(1, daysBetween(a.date, b.date)),
      scoops: roundTo(scoops, 2),
      lb: roundTo(weight, 2),
      perScoop: weight > 0 && scoops > 0 ? weight / scoops : null,
      missed,
      ok: !why && weight > 0,
      why,
    });
  }
  return { spans, firstLog };
}

/** A scoop weight as the farm would say it: whole from 10, one decimal from 1, else two. */
export function roundScoop(x: number): number {
  if (x >= 10) return Math.round(x);
  if (x >= 1) return roundTo(x, 1);
  return roundTo(x, 2);
}

export type ScoopState = 'none' | 'start' | 'wait' | 'skipped' | 'agree' | 'kept' | 'ask';

export interface ScoopCheck {
  state: ScoopState;
  suggest: number | null;
  bags: number[];
  why: string;
}

function median(values: readonly number[]): number {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? sorted[mid]! : (sorted[mid - 1]! + sorted[mid]!) / 2;
}

function within(x: number, target: number): boolean {
  return Math.abs(x - target) / target <= SCOOP_BAND + BAND_SLACK;
}

export function scoopCheck(state: AppState, fid: string): ScoopCheck {
  const feed = state.feeds.get(fid);
  const none = { suggest: null, bags: [], why: '' };
  if (!feed?.per || feed.per.size <= 0) return { state: 'none', ...none };
  const openings = bagOpenings(state, fid);
  if (openings.length === 0) return { state: 'start', ...none };
  if (openings.length === 1) return { state: 'wait', ...none };
  const spans = bagSpans(state, fid);
  const good = spans.filter(usable).slice(-LAST_SPANS);
  if (good.length === 0) return { state: 'skipped', suggest: null, bags: [], why: spans.at(-1)?.why ?? '' };
  const suggest = roundScoop(median(good.map((s) => s.perScoop!)));
  const bags = good.map((s) => s.scoops);
  let verdict: ScoopState = 'ask';
  if (within(suggest, feed.per.size)) verdict = 'agree';
  else if (feed.perNo && within(suggest, feed.perNo)) verdict = 'kept';
  return { state: verdict, suggest, bags, why: '' };
}

export interface BagSummary {
  days: number | null;
  bags: number;
  last: string | null;
}

export function bagSummary(state: AppState, fid: string): BagSummary {
  const spans = bagSpans(state, fid).slice(-LAST_SPANS);
  const openings = bagOpenings(state, fid);
  return {
    days: spans.length ? roundTo(spans.reduce((sum, s) => sum + s.days, 0) / spans.length, 1) : null,
    bags: spans.length,
    last: openings.at(-1)?.date ?? null,
  };
}
