// What the money dialog opens with: the options it was opened with, the view of the entry as it
// starts, and the ids its records get.
import { isParentMode } from '../../core/authority/parent-mode';
import type { AppState } from '../../core/state/app-state';
import type { MoneyKind, MoneyRow } from '../../core/state/types/money';
import { newId } from '../../core/store/records';
import { centsOf, centsText } from '../../shared/money/cents';
import { bookCategory } from './book-categories';
import { itemById } from './catalogue';
import type { FormView } from './money-form-markup';
import type { SaveIds } from './money-save';

export interface MoneyFormOptions {
  mid?: string;
  kind?: MoneyKind;
  category?: string;
  pid?: string | null;
  prj?: string;
  uid?: string | null;
  item?: string;
  photo?: string | null;
  lockPid?: boolean;
  request?: boolean;
  restore?: Record<string, unknown> | null;
}

/** A new record id of letters, digits and "-" only. */
const cleanId = (prefix: string): string => prefix + newId().replace(/[^A-Za-z0-9-]/g, '');

/** An amount as the money boxes show it ("12.50"), or "" for none. */
export const moneyText = (amount: number | null | undefined): string => (amount ? centsText(centsOf(amount) ?? 0) : '');

/** Ids of one dialog's records, made once: a retry after a refused write replaces what it wrote. */
export function dialogIds(): SaveIds {
  const shareIds = new Map<string, string>();
  return {
    shareId: (pid) => shareIds.get(pid) ?? shareIds.set(pid, newId()).get(pid)!,
    splitId: cleanId('sp'),
    projectId: cleanId('pj'),
    requestId: newId(),
  };
}

/** The dialog's title. */
function titleOf(stored: MoneyRow | null, kind: MoneyKind | undefined): string {
  if (stored) return 'Edit entry';
  return kind === 'income' ? 'Money in' : kind === 'expense' ? 'Money out' : 'Money in / out';
}

/** The entry as the dialog opens: the stored entry's values, else the options', else the defaults. */
export function startView(state: AppState, o: MoneyFormOptions, stored: MoneyRow | null, today: string): FormView {
  const kids = [...state.people.values()].filter((p) => p.active && p.role === 'youth');
  const youth = kids.length === 0 ? 'hidden' : o.lockPid ? 'locked' : isParentMode(state) ? 'shown' : 'hidden';
  const pid = stored ? stored.pid : (o.pid ?? null);
  const kind: MoneyKind = stored?.kind ?? o.kind ?? 'expense';
  const item = stored?.item ?? o.item ?? '';
  const picked = pid && kids.some((k) => k.pid === pid) ? [pid] : [];
  const found = itemById(state, item);
  const qty = stored?.qty ?? null;
  return {
    title: titleOf(stored, o.kind),
    kind, date: stored?.date || today, youth, youthOn: picked.length > 0, canSplit: !stored && !o.lockPid, kids, picked,
    prj: stored?.prj ?? o.prj ?? '', paidBy: stored?.paidBy === 'member' ? 'member' : 'family', item,
    qty: qty ? String(qty) : '', per: found?.unit || stored?.per || '',
    each: stored && qty && stored.amount ? centsText(centsOf(stored.amount / qty) ?? 0) : moneyText(found?.price),
    category: found ? (picked.length ? bookCategory(found.cat, kind) : found.cat) : (stored?.category ?? o.category ?? 'feed'),
    amount: moneyText(stored?.amount), uid: stored?.uid ?? o.uid ?? '', species: (found?.sp || stored?.species) ?? '',
    note: stored?.note ?? '', photo: stored ? (o.photo ?? stored.photo) : (o.photo ?? null), src: stored?.src ?? '',
    existing: stored !== null,
  };
}
