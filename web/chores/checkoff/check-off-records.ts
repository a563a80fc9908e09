// The records of one check-off, in the order they are saved: the completion first, then eggs,
// milk, the new bag and the feeding, and the switch that turns the feed log on.
import type { NewRecord } from '../../core/log/new-record';
import { farmSet } from '../../core/records/farm-settings';
import { feedBag, feedLog } from '../../core/records/feed/feed-entries';
import { eggsEntry, milkEntry } from '../../core/records/production/dated-entries';
import type { AppState } from '../../core/state/app-state';
import type { Chore } from '../../core/state/types/chores';
import { AMOUNT, typedOrNull } from '../../shared/typed-number';
import { choreDoneEvent, milkToLb } from '../../core/queries/chore-counts';

export interface EggsInput { uid: string; count: number; broken: number }
export interface MilkInput { uid: string; amount: number; unit: string }
export interface FeedInput { fid: string; amount: number; n?: number; qty?: string; bag: boolean }

export interface CheckOffInput {
  by: string | null;
  /** The stored picture's id. */
  photo: string | null;
  note: string;
  slot: 'am' | 'pm';
  eggs?: EggsInput;
  milk?: MilkInput;
  feed?: FeedInput;
}

/** A typed amount; 0 when blank or unreadable ("1e3" or "0x10" too). */
export function typedAmount(text: string): number {
  return typedOrNull(text, AMOUNT) ?? 0;
}

/** A typed count as a whole number (3.7 counts 3); 0 when blank or unreadable. */
export function typedCount(text: string): number {
  return Math.floor(typedOrNull(text, AMOUNT) ?? 0);
}

export function checkOffRecords(state: AppState, chore: Chore, date: string, input: CheckOffInput): NewRecord[] {
  const { by, slot } = input;
  const cid = chore.cid;
  const records = [choreDoneEvent(chore, date, by, input.photo, input.note)];
  if (input.eggs) {
    records.push(eggsEntry({ uid: input.eggs.uid, date, count: input.eggs.count, broken: input.eggs.broken, slot, by, cid }));
  }
  if (input.milk) {
    const { uid, amount, unit } = input.milk;
    records.push(milkEntry({ uid, date, amount, unit, lb: Math.round(milkToLb(amount, unit) * 100) / 100, slot, by, cid }));
  }
  const feed = input.feed;
  if (feed?.bag) records.push(feedBag({ fid: feed.fid, date, by, cid }));
  if (feed && feed.amount > 0) {
    const name = by ? state.people.get(by)?.name : undefined;
    const counted = feed.n !== undefined && feed.n > 0 ? { n: feed.n, ...(feed.qty ? { qty: feed.qty } : {}) } : {};
    // The chore's animal goes with the feeding, so the estimate knows which ration this was.
    const animal = typeof chore.uid === 'string' && chore.uid ? { uid: chore.uid } : {};
    records.push(feedLog({ fid: feed.fid, date, amount: feed.amount, note: chore.title + (name ? ` - ${name}` : ''), by, cid, ...animal, ...counted }));
    // The farm's other feed modes stay as they are.
    if (!state.farm.feedModes.log) records.push(farmSet({ feedModes: { ...state.farm.feedModes, log: true } }));
  }
  return records;
}

/** The toast after the save. */
export function checkOffToast(chore: Chore, input: CheckOffInput, feedText: string | null): string {
  if (input.milk) return `✓ ${chore.title} - ${input.milk.amount} ${input.milk.unit} milk`;
  if (input.eggs) return `✓ ${chore.title} - ${input.eggs.count} egg${input.eggs.count === 1 ? '' : 's'}`;
  if (feedText) return `✓ ${chore.title} - ${feedText}`;
  return `✓ ${chore.title}`;
}
