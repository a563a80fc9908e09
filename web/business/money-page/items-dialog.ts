// The items dialog: which items the farm sells and buys, with their usual prices.
import { $, $$ } from '../../core/kit/dom';
import { esc } from '../../core/kit/escape';
import { modal } from '../../core/kit/modal';
import { toast } from '../../core/kit/toast';
import type { AppState } from '../../core/state/app-state';
import type { MoneyKind } from '../../core/state/types/money';
import { appendEvents, newId } from '../../core/store/records';
import { ITEM_UNITS } from '../money/catalogue-data';
import { itemGroupName } from '../money/catalogue';
import { addOwn, draftEvents, dropOwn, itemGroups, itemOf, OWN_TITLE_MAX, ownItemId, itemsSavedToast, startDraft, typedPrice, type ItemsDraft } from './items-draft';

export const ITEMS_TITLE = '⚙ Items - What we sell and buy';

const priceText = (price: number | null): string => (price === null ? '' : String(price));

function itemRow(item: ItemsDraft['items'][number]): string {
  return `<div class="mirow" data-iid="${esc(item.id)}"><label><input type="checkbox" data-ion${item.on ? ' checked' : ''}> ${esc(item.title)} ` +
    `<small class="muted">${esc(item.unit)}${item.own ? ' · Yours' : ''}</small></label>` +
    `<span>$ <input type="text" inputmode="decimal" data-iprice placeholder="Price" value="${esc(priceText(item.price))}"${item.on ? '' : ' disabled'}> / ${esc(item.unit)}</span>` +
    (item.own ? '<button type="button" class="mini danger" data-idrop title="Take it out">✕</button>' : '') + '</div>';
}

export function itemsBody(state: AppState, draft: ItemsDraft): string {
  const kindChip = (kind: MoneyKind, label: string): string =>
    `<button type="button" class="chip${draft.kind === kind ? ' on' : ''}" data-ikind="${kind}">${esc(label)}</button>`;
  const groups = itemGroups(state, draft.kind).map((g) => {
    const n = draft.items.filter((i) => i.group === g && i.on).length;
    return `<button type="button" class="chip${g === draft.group ? ' on' : ''}" data-igroup="${esc(g)}">${esc(itemGroupName(draft.kind, g))}${n ? ` (${n})` : ''}</button>`;
  }).join('');
  const groupName = itemGroupName(draft.kind, draft.group);
  const units = ITEM_UNITS.map((u) => `<option>${esc(u)}</option>`).join('');
  return `<div class="kindchips">${kindChip('income', '💲 Income items (What we sell)')}${kindChip('expense', 'Expense items (What we buy)')}</div>` +
    `<div class="kindchips">${groups}</div>` +
    `<p class="muted">Tick what <b>${draft.kind === 'income' ? 'you sell' : 'you buy'}</b>, and type the usual price where it helps - It fills in when you add money. Prices can always be changed on the day.</p>` +
    `<div class="miList">${draft.items.filter((i) => i.group === draft.group).map(itemRow).join('')}</div>` +
    `<div class="bar miAdd"><input type="text" data-inew maxlength="${OWN_TITLE_MAX}" placeholder="${esc(`Write your own ${draft.kind === 'income' ? 'item for sale' : 'cost'} in ${groupName}…`)}">` +
    `<select data-iunit>${units}</select><input type="text" inputmode="decimal" data-inewprice placeholder="$ Price">` +
    '<button type="button" class="btn ghost" data-iadd>+ Add</button></div>';
}

async function save(draft: ItemsDraft): Promise<void> {
  const events = draftEvents(draft);
  if (events.length) await appendEvents(...events);
}

/** Opens the dialog on a kind (and group); `current` reads the state afresh. */
export function itemsDialog(current: () => AppState, kind: MoneyKind, group?: string): void {
  const draft = startDraft(current(), kind, group);
  const box = modal(ITEMS_TITLE, '', async () => {
    await save(draft);
    toast(itemsSavedToast(draft));
  });
  $('.mbox', box)?.classList.add('wide');
  const body = $<HTMLElement>('.mbody', box)!;
  const draw = (focus?: string): void => {
    body.innerHTML = itemsBody(current(), draft);
    wire();
    if (focus) $<HTMLElement>(focus, body)?.focus();
  };
  const add = (): void => {
    const title = $<HTMLInputElement>('[data-inew]', body)!;
    const unit = $<HTMLSelectElement>('[data-iunit]', body)!.value;
    const price = $<HTMLInputElement>('[data-inewprice]', body)!.value;
    const result = addOwn(draft, title.value, unit, price, ownItemId(newId()));
    if (result === 'empty') title.focus();
    else if (result === 'dup') toast('That one is already on this list.');
    else draw('[data-inew]');
  };
  function wire(): void {
    for (const chip of $$<HTMLElement>('[data-ikind]', body)) {
      chip.addEventListener('click', async () => {
        const other = chip.dataset.ikind as MoneyKind;
        if (other === draft.kind) return;
        await save(draft);
        itemsDialog(current, other);
      });
    }
    for (const chip of $$<HTMLElement>('[data-igroup]', body)) {
      chip.addEventListener('click', () => {
        draft.group = chip.dataset.igroup ?? draft.group;
        draw();
      });
    }
    for (const row of $$<HTMLElement>('[data-iid]', body)) {
      const item = itemOf(draft, row.dataset.iid ?? '');
      if (!item) continue;
      const price = $<HTMLInputElement>('[data-iprice]', row)!;
      $<HTMLInputElement>('[data-ion]', row)!.addEventListener('change', (e) => {
        item.on = (e.target as HTMLInputElement).checked;
        price.disabled = !item.on;
        if (item.on) price.focus();
        const chip = $<HTMLElement>(`[data-igroup="${CSS.escape(draft.group)}"]`, body);
        const n = draft.items.filter((i) => i.group === draft.group && i.on).length;
        if (chip) chip.textContent = `${itemGroupName(draft.kind, draft.group)}${n ? ` (${n})` : ''}`;
      });
      price.addEventListener('input', () => {
        item.price = typedPrice(price.value);
      });
      $('[data-idrop]', row)?.addEventListener('click', () => {
        dropOwn(draft, item.id);
        draw();
      });
    }
    $('[data-iadd]', body)?.addEventListener('click', add);
    for (const field of $$<HTMLInputElement>('[data-inew], [data-inewprice]', body)) {
      field.addEventListener('keydown', (e) => {
        if (e.key === 'Enter') {
          e.preventDefault();
          add();
        }
      });
    }
  }
  draw();
}
