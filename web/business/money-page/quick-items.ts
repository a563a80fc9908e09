// The one-tap buttons of the items the farm switched on, grouped under their group names.
import { esc } from '../../core/kit/escape';
import type { AppState } from '../../core/state/app-state';
import type { MoneyKind } from '../../core/state/types/money';
import { itemGroupName, itemsByGroup, itemsOn, type ItemEntry } from '../money/catalogue';
import { dollars } from '../../shared/money/cents';

function itemButton(item: ItemEntry): string {
  const price = item.price !== null ? ` <small>${esc(`${dollars(item.price)} / ${item.unit}`)}</small>` : '';
  return `<button type="button" class="chip" data-mquick="${esc(item.id)}">${esc(item.title)}${price}</button>`;
}

function kindBlock(kind: MoneyKind, items: readonly ItemEntry[]): string {
  if (items.length === 0) return '';
  const body = [...itemsByGroup(items)].map(([group, list]) =>
    `<div><small class="muted">${esc(itemGroupName(kind, group))}</small><div class="kindchips">${list.map(itemButton).join('')}</div></div>`).join('');
  return `<h3>${kind === 'income' ? '💲 Money in' : 'Money out'}</h3>${body}`;
}

export function quickItems(state: AppState): string {
  const income = itemsOn(state, 'income');
  const expense = itemsOn(state, 'expense');
  if (income.length === 0 && expense.length === 0) {
    return '<section class="card"><p>Pick what this farm sells and buys - <button type="button" class="btn ghost" data-mact="items">⚙ Items</button>' +
      '. They show up here as one-tap buttons with your usual prices.</p></section>';
  }
  return `<section class="card mquick">${kindBlock('income', income)}${kindBlock('expense', expense)}</section>`;
}
