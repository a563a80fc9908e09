// The farm's view of the item catalogue: built-in items joined with the farm's switches and
// prices, then the farm's own items.
import type { AppState } from '../../core/state/app-state';
import type { MoneyItem, MoneyKind } from '../../core/state/types/money';
import { CATALOGUE, type CatalogueGroup } from './catalogue-data';

export interface ItemEntry {
  id: string;
  kind: MoneyKind;
  group: string;
  title: string;
  unit: string;
  cat: string;
  /** The species of the item's group, or empty. */
  sp: string;
  price: number | null;
  on: boolean;
  own: boolean;
}

const KINDS: readonly MoneyKind[] = ['income', 'expense'];

function groupOf(kind: MoneyKind, id: string): CatalogueGroup | undefined {
  return CATALOGUE[kind].find((g) => g.id === id);
}

const textOr = (value: unknown, fallback: string): string =>
  typeof value === 'string' && value !== '' ? value : typeof value === 'number' ? String(value) : fallback;

function ownEntry(item: MoneyItem): ItemEntry {
  return {
    id: item.id, kind: item.kind, group: item.group, title: textOr(item.title, 'Item'), unit: textOr(item.unit, 'each'),
    cat: textOr(item.cat, 'other'), sp: groupOf(item.kind, item.group)?.sp ?? '', price: item.price ?? null,
    on: item.on !== false, own: true,
  };
}

/** Every catalogue item of the kind (both when none), then the farm's own items of that kind. */
export function itemList(state: AppState, kind?: MoneyKind): ItemEntry[] {
  const out: ItemEntry[] = [];
  for (const k of KINDS) {
    if (kind && k !== kind) continue;
    for (const group of CATALOGUE[k]) {
      for (const [id, title, unit, cat] of group.items) {
        const set = state.moneyItems.get(id);
        out.push({ id, kind: k, group: group.id, title, unit, cat, sp: group.sp, price: set?.price ?? null, on: set?.on === true, own: false });
      }
    }
  }
  for (const item of state.moneyItems.values()) {
    if (item.own && (!kind || item.kind === kind)) out.push(ownEntry(item));
  }
  return out;
}

/** The items of the kind that are switched on. */
export function itemsOn(state: AppState, kind: MoneyKind): ItemEntry[] {
  return itemList(state, kind).filter((i) => i.on);
}

/** One item of either kind by its id, or null. */
export function itemById(state: AppState, id: string): ItemEntry | null {
  if (!id) return null;
  return itemList(state).find((i) => i.id === id) ?? null;
}

/** The items under their groups, the groups in the order their first item comes. */
export function itemsByGroup(items: readonly ItemEntry[]): Map<string, ItemEntry[]> {
  const groups = new Map<string, ItemEntry[]>();
  for (const item of items) {
    const list = groups.get(item.group);
    if (list) list.push(item);
    else groups.set(item.group, [item]);
  }
  return groups;
}

/** The name of a catalogue group, or the group id itself when the catalogue has none. */
export function itemGroupName(kind: MoneyKind, group: string): string {
  return groupOf(kind, group)?.name ?? group;
}

/**
 * The category of a new item of the farm's own: "animal sale" for an income item counted by the
 * head; else the category most common in the group (the first of equals), else "other".
 */
export function ownItemCategory(kind: MoneyKind, group: string, unit: string): string {
  if (kind === 'income' && unit === 'head') return 'animal sale';
  const counts = new Map<string, number>();
  for (const [, , , cat] of groupOf(kind, group)?.items ?? []) counts.set(cat, (counts.get(cat) ?? 0) + 1);
  let best = 'other';
  let most = 0;
  for (const [cat, n] of counts) {
    if (n > most) {
      best = cat;
      most = n;
    }
  }
  return best;
}
