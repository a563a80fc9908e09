// The open "Log a feeding" dialog as its wiring sees it: what it opened with (the chore, the
// person, the picture rule) and what was picked since (the feed, the measure, a new bag, the picture).
import { choreFeed } from '../../core/queries/chore-counts';
import { val } from '../../core/kit/date-fields';
import type { AppState } from '../../core/state/app-state';
import type { Chore, PhotoAsk } from '../../core/state/types/chores';
import type { Feed } from '../../core/state/types/feed';
import { usualScoops, type UsualScoops } from './feeding-chores';
import { feedAmount } from './feed-amount';
import type { ScoopGrid } from './scoop-grid';
import type { PictureSource } from '../../documents';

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

export interface FeedingDialog {
  box: HTMLElement;
  state: AppState;
  chore: Chore | undefined;
  pid: string | null;
  /** Whether the chore asks for a picture. */
  rule: PhotoAsk;
  usual: UsualScoops;
  fid: string;
  /** The measure the amount is typed in. */
  key: string;
  /** The picture taken, as a data URL, or null. */
  pic: string | null;
  bag: boolean;
  grid: ScoopGrid | null;
  /** Where a picture will come from: the camera, or a file where no camera can be used. */
  source: PictureSource;
}

const text = (v: unknown): string => (typeof v === 'string' ? v : '');

/** The dialog's starting choices: the feed given, else the chore's, else the only one; the chore's rule. */
export function startFeeding(state: AppState, feeds: readonly Feed[], opts: LogFeedingOptions, person: string | null): Omit<FeedingDialog, 'box' | 'source'> {
  const chore = text(opts.cid) ? state.chores.get(text(opts.cid)) : undefined;
  let fid = text(opts.fid) || (chore ? (choreFeed(state, chore)?.fid ?? '') : '') || (feeds.length === 1 ? feeds[0]!.fid : '');
  if (!state.feeds.get(fid)?.active) fid = '';
  return {
    state, chore, fid, pid: text(opts.pid) || person, rule: chore?.feedPhoto ?? 'required',
    usual: chore ? usualScoops(state, chore) : { n: 5, from: '' },
    key: text(opts.m) || 'per', pic: text(opts.pic) || null, bag: opts.bag === true, grid: null,
  };
}

export const feedNow = (d: FeedingDialog): Feed | undefined => d.state.feeds.get(d.fid);

/** The amount as typed, read. */
export const typedAmount = (d: FeedingDialog): number => feedAmount(val(d.box, '#lfAmt'));
