// What "Log a feeding" writes: the checks of the typed feed and amount, then the records of one
// feeding (a new bag first when one was opened, the feeding, and the farm's feed log switched on
// the first time a parent logs one).
import { isParentMode } from '../../core/authority/parent-mode';
import type { NewRecord } from '../../core/log/new-record';
import { refusal, type Refusal } from '../../core/kit/refusal';
import { farmSet } from '../../core/records/farm-settings';
import { feedBag, feedLog } from '../../core/records/feed/feed-entries';
import type { AppState } from '../../core/state/app-state';
import type { Chore } from '../../core/state/types/chores';
import type { Feed } from '../../core/state/types/feed';
import { feedAmount } from './feed-amount';
import { measureOf, measureText } from './measures';

/** What the dialog holds at the save. */
export interface FeedingInput {
  fid: string;
  amountText: string;
  /** The measure the amount is in. */
  key: string;
  note: string;
  pid: string | null;
  chore: Chore | undefined;
  bag: boolean;
}

/** A feeding whose feed and amount were accepted. */
export interface CheckedFeeding {
  feed: Feed;
  n: number;
}

/** The feed and amount, or the refusal of the field that is wrong. */
export function checkFeeding(state: AppState, input: FeedingInput): CheckedFeeding | Refusal {
  const feed = state.feeds.get(input.fid);
  if (!feed) return refusal('Pick the feed you put out.', '#lfFeed');
  const n = feedAmount(input.amountText);
  if (!(n > 0)) return refusal('Type how much you put out.', '#lfAmt');
  return { feed, n };
}

/** The records of the feeding, and the toast that says what was logged. */
export function feedingRecords(state: AppState, input: FeedingInput, checked: CheckedFeeding, date: string, photo?: string): { records: NewRecord[]; toast: string } {
  const { feed, n } = checked;
  const { chore } = input;
  const [k, , weight] = measureOf(feed, input.key);
  const said = measureText(feed, n, input.key);
  const records: NewRecord[] = [];
  if (input.bag) records.push(feedBag({ fid: feed.fid, date, by: input.pid, ...(chore ? { cid: chore.cid } : {}) }));
  records.push(feedLog({
    fid: feed.fid, date, amount: Math.round(n * weight * 100) / 100, note: input.note, by: input.pid,
    ...(photo ? { photo } : {}), qty: said,
    ...(input.key === 'per' && k === 'per' ? { n } : {}),
    ...(chore ? { cid: chore.cid } : {}),
    ...(chore && typeof chore.uid === 'string' && chore.uid ? { uid: chore.uid } : {}),
  }));
  if (!state.farm.feedModes.log && isParentMode(state)) records.push(farmSet({ feedModes: { ...state.farm.feedModes, log: true } }));
  return { records, toast: `🌾 ${said} ${feed.name} logged` };
}
