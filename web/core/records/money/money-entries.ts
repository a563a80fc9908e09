// Money entries and the farm's price-list items.
import { recordMaker } from '../../log/new-record';
import { isRestricted } from '../../authority/device-authority';
import type { EventData, LogEvent } from '../../log/event';
import type { AppState } from '../../state/app-state';
import { asText, copyData, idOf, isEmptyValue, readNumber, textOrNull } from '../../state/event-data';
import type { MoneyItem, MoneyRow } from '../../state/types/money';
import { notePicture } from '../pictures/picture-refs';
import type { KindTable } from '../kind-table';

/** Sources of new entries that a helper device may add for the farm. */
const HELPER_SOURCES: ReadonlySet<string> = new Set(['sale', 'buy', 'treat']);
const TEXT_FIELDS = ['date', 'note', 'species', 'per', 'src', 'item', 'prj'] as const;

/** A money entry by its `mid`: a new one, a change of the fields given, or `removed`. */
export const moneySet = recordMaker<{ mid: string; removed?: true } & EventData>('money.set');

/** A price-list item: an own item taken out, an own item in full, or a switch and price of any item. */
export type MoneyItemData =
  | { id: string; removed: true }
  | { id: string; kind: 'income' | 'expense'; group: string; title: string; unit: string; cat: string; price: number | null; on: boolean; own: true }
  | { id: string; kind: 'income' | 'expense'; group: string; on: boolean; price: number | null };

export const moneyItemSet = recordMaker<MoneyItemData>('mitem.set');

function category(value: unknown): string {
  const text = asText(value);
  return text === 'processing / butcher' ? 'processing' : text;
}

function newRow(mid: string, data: EventData): MoneyRow {
  return {
    mid, pid: null, date: asText(data.date), kind: 'expense', category: 'other', amount: 0, uid: null, note: '',
    species: '', photo: null, qty: null, per: '', src: '', item: '', prj: '', paidBy: '',
  };
}

/** A helper device may touch a person's entries, and add sales, purchases and treatment costs. */
function helperMay(stored: MoneyRow | undefined, data: EventData): boolean {
  if (stored) return stored.pid !== null;
  return idOf(data.pid) !== null || HELPER_SOURCES.has(asText(data.src));
}

function setMoney(state: AppState, data: EventData, ev: LogEvent): void {
  const mid = idOf(data.mid);
  if (mid === null) return;
  const stored = state.money.get(mid);
  if (isRestricted(state, ev) && !helperMay(stored, data)) return;
  if (data.removed) {
    state.money.delete(mid);
    return;
  }
  const row: MoneyRow = stored ? { ...stored } : newRow(mid, data);
  const has = (key: string): boolean => data[key] !== undefined;
  for (let i = 0; i < TEXT_FIELDS.length; i++) {
    const key = TEXT_FIELDS[i]!;
    if (has(key)) row[key] = asText(data[key]);
  }
  if (has('pid')) row.pid = textOrNull(data.pid);
  if (has('uid')) row.uid = textOrNull(data.uid);
  if (has('kind')) row.kind = data.kind === 'income' ? 'income' : 'expense';
  if (has('category')) row.category = category(data.category);
  if (has('amount')) row.amount = Math.abs(readNumber(data.amount) ?? 0);
  if (has('photo')) {
    row.photo = textOrNull(data.photo);
    notePicture(state, row.photo, 'money', mid);
  }
  if (has('qty')) row.qty = isEmptyValue(data.qty) ? null : readNumber(data.qty) || null;
  if (has('paidBy')) row.paidBy = data.paidBy === 'member' || data.paidBy === 'family' ? data.paidBy : '';
  if (has('split')) row.split = asText(data.split);
  if (has('equip')) row.equip = asText(data.equip);
  state.money.set(mid, row);
}

function setMoneyItem(state: AppState, data: EventData): void {
  const id = idOf(data.id);
  if (id === null) return;
  if (data.removed) {
    state.moneyItems.delete(id);
    return;
  }
  const stored = state.moneyItems.get(id);
  const item: MoneyItem = stored ? { ...stored } : {
    id,
    kind: data.kind === 'expense' ? 'expense' : 'income',
    group: textOrNull(data.group) ?? 'farm',
    price: null,
    on: true,
    own: Boolean(data.own),
  };
  if (data.title !== undefined) item.title = copyData(data.title);
  if (data.unit !== undefined) item.unit = copyData(data.unit);
  if (data.cat !== undefined) item.cat = data.cat === 'processing / butcher' ? 'processing' : copyData(data.cat);
  if (data.group !== undefined) item.group = asText(data.group);
  if (data.on !== undefined) item.on = Boolean(data.on);
  if (data.price !== undefined) item.price = isEmptyValue(data.price) ? null : Math.max(0, readNumber(data.price) ?? 0);
  state.moneyItems.set(id, item);
}

export const moneyEntryKinds: KindTable = {
  'money.set': setMoney,
  'mitem.set': setMoneyItem,
};
