// What the check-off form read: the eggs, milk and feed typed, or the question asked once before a
// count of 0 is saved ("No eggs? ..."), the second press of Done saving the 0.
import type { Feed, FeedMeasure } from '../../core/state/types/feed';
import { measureText } from '../../places';
import { typedAmount, typedCount, type CheckOffInput } from './check-off-records';

/** The form's fields as typed. */
export interface DoneFields {
  eggs: string;
  broken: string;
  flock: string;
  milk: string;
  milkFrom: string;
  milkUnit: string;
  feed: string;
  note: string;
}

/** What the form asks for, fixed when it opens. */
export interface DoneParts {
  slot: 'am' | 'pm';
  eggs: boolean;
  milk: boolean;
  flocks: readonly { uid: string }[];
  milkers: readonly { uid: string }[];
  /** The unit the last milking was weighed in, for a form without one picked. */
  lastMilkUnit: string;
  feed: Feed | undefined;
  /** The feed's own measure (a scoop, a flake), counted on the grid. */
  measure: FeedMeasure | null;
}

/** Moments of the form: the new bag, the grid's count and the zero counts already asked about. */
export interface DoneMoment {
  by: string | null;
  bag: boolean;
  feedN: number;
  zeroEggsSeen: boolean;
  zeroMilkSeen: boolean;
}

export type DoneRead =
  | { ask: 'eggs' | 'milk'; message: string }
  | { input: CheckOffInput; feedText: string | null };

export function readDoneForm(parts: DoneParts, f: DoneFields, now: DoneMoment): DoneRead {
  const input: CheckOffInput = { by: now.by, photo: null, note: f.note.trim(), slot: parts.slot };
  if (parts.eggs) {
    const count = typedCount(f.eggs);
    const broken = typedCount(f.broken);
    if (count === 0 && broken === 0 && !now.zeroEggsSeen) return { ask: 'eggs', message: 'No eggs? Type how many - Or press Done again to save 0.' };
    input.eggs = { uid: f.flock || parts.flocks[0]?.uid || '', count, broken };
  }
  if (parts.milk) {
    const amount = typedAmount(f.milk);
    if (amount === 0 && !now.zeroMilkSeen) return { ask: 'milk', message: 'How much milk? Type it - Or press Done again to save 0.' };
    const uid = parts.milkers.length > 1 ? f.milkFrom : parts.milkers[0]?.uid ?? '';
    input.milk = { uid, amount, unit: f.milkUnit || parts.lastMilkUnit };
  }
  let feedText: string | null = null;
  const { feed, measure } = parts;
  if (feed) {
    if (measure) {
      const n = now.feedN;
      const amount = Math.round(n * measure.size * 100) / 100;
      input.feed = { fid: feed.fid, amount, bag: now.bag, ...(n > 0 ? { n, qty: measureText(feed, n, 'per') } : {}) };
      if (n > 0) feedText = `${measureText(feed, n, 'per')} ${feed.name}`;
    } else {
      const amount = typedAmount(f.feed);
      input.feed = { fid: feed.fid, amount, bag: now.bag };
      if (amount > 0) feedText = `${amount} ${feed.unit} ${feed.name}`;
    }
  }
  return { input, feedText };
}
