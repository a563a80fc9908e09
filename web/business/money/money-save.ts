// What the money form writes for what was typed: the checks, in order, each refusing with the
// field it is about, and the one batch of records (an entry, a split's entries, a new project, or a
// request to a parent).
import { parseDate } from '../../core/dates';
import type { EventData } from '../../core/log/event';
import type { NewRecord } from '../../core/log/new-record';
import { refusal, type Refusal } from '../../core/kit/refusal';
import { changeReq } from '../../core/records/change-requests';
import { moneySet } from '../../core/records/money/money-entries';
import { projectSet } from '../../core/records/people/youth-records';
import type { AppState } from '../../core/state/app-state';
import type { MoneyRow } from '../../core/state/types/money';
import { dollars, fromCents } from '../../shared/money/cents';
import { shareQuantity, sharesAddUp, typedCents } from './split';
import { SIGNED_AMOUNT, typedOrNull } from '../../shared/typed-number';

export const NEW_PROJECT = '__new';

export interface ShareInput {
  pid: string;
  /** The share as typed. */
  text: string;
  prj: string;
}

export interface MoneyInput {
  mid: string;
  /** The stored entry being edited, or null for a new one. */
  stored: MoneyRow | null;
  kind: 'income' | 'expense';
  /** The date field as typed. */
  dateText: string;
  category: string;
  amountText: string;
  uid: string | null;
  species: string;
  note: string;
  photo: string | null;
  qtyText: string;
  per: string;
  item: string;
  /** Whether the child part is shown and whether its person is locked. */
  youth: 'hidden' | 'shown' | 'locked';
  /** The entry's own person, kept when the child part is hidden or locked. */
  ownPid: string | null;
  /** The children picked, in chip order (empty while the project switch is off). */
  pids: string[];
  prj: string;
  newProjectName: string;
  paidBy: 'family' | 'member';
  /** One per picked child when two or more are picked. */
  shares: ShareInput[];
  request: boolean;
  /** This device's person, for a request. */
  by: string | null;
}

/** Ids made once per dialog, so that a retry after a refused write replaces what it wrote. */
export interface SaveIds {
  /** The entry id of a split's child other than the first. */
  shareId: (pid: string) => string;
  splitId: string;
  projectId: string;
  requestId: string;
}

/** The records to append and the toast that says what was saved. */
export interface MoneyRecords {
  records: NewRecord[];
  toast: string;
}

export type MoneySave = MoneyRecords | Refusal;

/** The share field of one child's row (the first share field for an id a selector can't carry). */
const shareField = (pid: string): string => (/^[\w-]+$/.test(pid) ? `[data-share="${pid}"] .mShare` : '.mShare');

function quantity(text: string): number | null {
  const n = typedOrNull(text, SIGNED_AMOUNT);
  return n !== 0 ? n : null;
}

export function moneySave(state: AppState, input: MoneyInput, ids: SaveIds, today: string): MoneySave {
  const cents = typedCents(input.amountText);
  if (cents === null || cents <= 0) return refusal('Type the amount.', '#mAmt');
  const amount = fromCents(cents);
  const date = parseDate(input.dateText);
  if (!date) return refusal('Type the date like 10/25/2026.', '#mDate');
  const qty = quantity(input.qtyText);
  const species = input.uid ? '' : input.species;
  const common: EventData = {
    date, kind: input.kind, category: input.category, uid: input.uid, species, note: input.note, photo: input.photo,
    src: input.stored?.src ?? '', item: input.item,
  };

  if (input.youth !== 'hidden' && input.pids.length >= 2) {
    const shares: number[] = [];
    for (const share of input.shares) {
      const c = typedCents(share.text);
      if (c === null || c < 0) return refusal("Type each kid's share.", shareField(share.pid));
      shares.push(c);
    }
    if (!sharesAddUp(cents, shares)) {
      const sum = fromCents(shares.reduce((s, c) => s + c, 0));
      return refusal(`The shares add up to ${dollars(sum)} but the amount is ${dollars(amount)}. Fix a share or tap Split evenly.`, '.mShare');
    }
    const records: NewRecord[] = [];
    input.shares.forEach((share, i) => {
      const c = shares[i]!;
      if (c <= 0) return;
      records.push(moneySet({
        ...common, mid: i === 0 ? input.mid : ids.shareId(share.pid), amount: fromCents(c), pid: share.pid, prj: share.prj,
        qty: qty !== null ? shareQuantity(qty, c, cents) : null, per: qty !== null ? input.per : '', paidBy: input.paidBy,
        split: ids.splitId,
      }));
    });
    const names = input.shares.map((s) => state.people.get(s.pid)?.name ?? '?').join(', ');
    return { records, toast: `${dollars(amount)} split between ${names}` };
  }

  const pid = input.youth === 'shown' ? (input.pids[0] ?? null) : input.ownPid;
  const records: NewRecord[] = [];
  let prj = pid ? input.prj : '';
  if (pid && prj === NEW_PROJECT) {
    const name = input.newProjectName.trim();
    if (!name) return refusal('Name the new project.', '#mNewPrj');
    prj = ids.projectId;
    records.push(projectSet({
      prj, pid, name, program: state.people.get(pid)?.program ?? '', species, uids: input.uid ? [input.uid] : [],
      start: date || today, active: true,
    }));
  }
  const entry: EventData = {
    ...common, mid: input.mid, pid, amount, qty, per: qty !== null ? input.per : '', prj, paidBy: pid ? input.paidBy : '',
  };
  const word = input.kind === 'income' ? 'Income' : 'Expense';
  if (input.request && !pid) {
    const label = `${input.kind} ${dollars(amount)} - ${input.category}${input.note ? ` (${input.note})` : ''}`;
    records.push(changeReq({ rid: ids.requestId, target: `add:${input.mid}`, what: 'add', kind: 'money.set', data: entry, label, by: input.by }));
    return { records, toast: 'Sent to a parent to approve' };
  }
  records.push(moneySet(entry as { mid: string } & EventData));
  return { records, toast: input.stored ? 'Saved' : `${word} ${dollars(amount)} saved` };
}
