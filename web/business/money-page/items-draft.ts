// The working copy of the items dialog: switches, prices, own items added and taken out, and the
// one batch that saves what changed.
import type { NewRecord } from '../../core/log/new-record';
import { moneyItemSet } from '../../core/records/money/money-entries';
import type { AppState } from '../../core/state/app-state';
import type { MoneyKind } from '../../core/state/types/money';
import { CATALOGUE } from '../money/catalogue-data';
import { itemList, ownItemCategory, type ItemEntry } from '../money/catalogue';
import { centsOf } from '../../shared/money/cents';
import { MONEY, typedOrNull } from '../../shared/typed-number';

export const OWN_TITLE_MAX = 80;

export interface ItemsDraft {
  kind: MoneyKind;
  group: string;
  items: ItemEntry[];
  /** The items as stored, by id. */
  stored: Map<string, ItemEntry>;
  /** Stored own items taken out. */
  removed: Set<string>;
}

/** The kind's groups: for income the groups of the farm's species first, each in catalogue order. */
export function itemGroups(state: AppState, kind: MoneyKind): string[] {
  const groups = CATALOGUE[kind];
  if (kind === 'expense') return groups.map((g) => g.id);
  const kept = new Set(state.farm.species);
  return [...groups.filter((g) => g.sp && kept.has(g.sp)), ...groups.filter((g) => !(g.sp && kept.has(g.sp)))].map((g) => g.id);
}

export function startDraft(state: AppState, kind: MoneyKind, group?: string): ItemsDraft {
  const items = itemList(state, kind);
  const groups = itemGroups(state, kind);
  return {
    kind, group: group && groups.includes(group) ? group : groups[0] ?? '', items: items.map((i) => ({ ...i })),
    stored: new Map(items.map((i) => [i.id, i])), removed: new Set(),
  };
}

/** A typed price ("$" and thousands commas allowed) to the cent; anything but 0 or more is none. */
export function typedPrice(text: string): number | null {
  const n = typedOrNull(text, MONEY);
  const cents = n === null ? null : centsOf(n);
  return cents === null ? null : cents / 100;
}

export function itemOf(draft: ItemsDraft, id: string): ItemEntry | undefined {
  return draft.items.find((i) => i.id === id);
}

export function dropOwn(draft: ItemsDraft, id: string): void {
  const item = itemOf(draft, id);
  if (!item?.own) return;
  draft.items = draft.items.filter((i) => i.id !== id);
  if (draft.stored.has(id)) draft.removed.add(id);
}

export type AddResult = 'empty' | 'dup' | 'added';

export function addOwn(draft: ItemsDraft, title: string, unit: string, priceText: string, newItemId: string): AddResult {
  const trimmed = title.trim().slice(0, OWN_TITLE_MAX);
  if (trimmed === '') return 'empty';
  const lower = trimmed.toLowerCase();
  if (draft.items.some((i) => i.group === draft.group && i.title.toLowerCase() === lower)) return 'dup';
  const sp = CATALOGUE[draft.kind].find((g) => g.id === draft.group)?.sp ?? '';
  draft.items.push({
    id: newItemId, kind: draft.kind, group: draft.group, title: trimmed[0]!.toUpperCase() + trimmed.slice(1), unit,
    cat: ownItemCategory(draft.kind, draft.group, unit), sp, price: typedPrice(priceText), on: true, own: true,
  });
  return 'added';
}

/** The events of a save: removals, new own items in full, then each other item whose switch or price changed. */
export function draftEvents(draft: ItemsDraft): NewRecord[] {
  const out: NewRecord[] = [...draft.removed].map((id) => moneyItemSet({ id, removed: true }));
  for (const item of draft.items) {
    const stored = draft.stored.get(item.id);
    if (item.own && !stored) {
      out.push(moneyItemSet({
        id: item.id, kind: item.kind, group: item.group, title: item.title, unit: item.unit, cat: item.cat, price: item.price, on: item.on, own: true,
      }));
    } else if (stored && (stored.on !== item.on || stored.price !== item.price)) {
      out.push(moneyItemSet({ id: item.id, kind: item.kind, group: item.group, on: item.on, price: item.price }));
    }
  }
  return out;
}

/** "<n> <kind> item(s) on the Money page". */
export function itemsSavedToast(draft: ItemsDraft): string {
  const n = draft.items.filter((i) => i.on).length;
  return `${n} ${draft.kind} item${n === 1 ? '' : 's'} on the Money page`;
}

/** An own item's id: "own-" and a record id with letters, digits and "-" only. */
export function ownItemId(recordId: string): string {
  return `own-${recordId.replace(/[^A-Za-z0-9-]/g, '')}`;
}
