// What the money dialog read: its fields as typed, turned into what `moneySave` checks and saves.
import type { MoneyRow } from '../../core/state/types/money';
import type { MoneyInput, ShareInput } from './money-save';

/** The dialog's fields as typed. */
export interface MoneyFields {
  kind: string;
  date: string;
  category: string;
  amount: string;
  unit: string;
  species: string;
  note: string;
  qty: string;
  per: string;
  item: string;
  prj: string;
  newProject: string;
  paidBy: string;
  /** The children picked, in chip order (empty while the project switch is off). */
  pids: string[];
  /** One row per child in the split box, as typed. */
  shares: ShareInput[];
}

/** What the dialog holds apart from its fields: the entry, the child part and who is asking. */
export interface MoneyParts {
  mid: string;
  stored: MoneyRow | null;
  youth: 'hidden' | 'shown' | 'locked';
  /** The entry's own person, kept when the child part is hidden or locked. */
  ownPid: string | null;
  photo: string | null;
  request: boolean;
  by: string | null;
}

export function readMoneyForm(parts: MoneyParts, f: MoneyFields): MoneyInput {
  return {
    mid: parts.mid, stored: parts.stored, kind: f.kind === 'income' ? 'income' : 'expense', dateText: f.date, category: f.category,
    amountText: f.amount, uid: f.unit || null, species: f.species, note: f.note.trim(), photo: parts.photo, qtyText: f.qty,
    per: f.per.trim(), item: f.item, youth: parts.youth, ownPid: parts.ownPid, pids: f.pids, prj: f.prj, newProjectName: f.newProject,
    paidBy: f.paidBy === 'member' ? 'member' : 'family', shares: f.pids.length >= 2 ? f.shares : [],
    request: parts.request, by: parts.by,
  };
}
