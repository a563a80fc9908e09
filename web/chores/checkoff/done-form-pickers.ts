// The check-off dialog's pickers: the people's chips, the quick-number buttons (the milk ones
// follow the unit picked), and the feed's scoop grid with its sum and the new-bag button.
import { $, $$ } from '../../core/kit/dom';
import { val } from '../../core/kit/date-fields';
import type { AppState } from '../../core/state/app-state';
import { measureText, scoopGrid, usualScoops, wireNewBagButton } from '../../places';
import type { DoneDialog } from './done-form-dialog';
import { quickButtons } from './done-form-markup';
import { milkQuick } from './form-sources';

export function wireWhoChips(d: DoneDialog): void {
  const chips = $$<HTMLButtonElement>('[data-who]', d.box);
  for (const chip of chips) {
    chip.addEventListener('click', () => {
      for (const c of chips) c.classList.toggle('on', c === chip);
      d.who = chip.dataset.who ?? null;
    });
  }
  const also = d.view.also;
  if (also && also.length > 0 && !d.who) d.who = also[0]!;
}

/** A quick button puts its number in its field. */
function bindQuick(d: DoneDialog, root: ParentNode): void {
  for (const q of $$<HTMLButtonElement>('[data-quick]', root)) {
    q.addEventListener('click', () => {
      const field = $<HTMLInputElement>(`#${q.dataset.quick}`, d.box);
      if (field) field.value = q.dataset.v ?? '';
    });
  }
}

export function wireQuickButtons(d: DoneDialog): void {
  bindQuick(d, d.box);
  const area = $('#cdMilkQuick', d.box);
  if (!area) return;
  const drawMilkQuick = (): void => {
    area.innerHTML = quickButtons(milkQuick(val(d.box, '#cdMilkUnit')), 'cdMilk');
    bindQuick(d, area);
  };
  drawMilkQuick();
  $('#cdMilkUnit', d.box)?.addEventListener('change', drawMilkQuick);
}

/** The scoop grid (a feed with its own measure), its sum, and the new-bag button. */
export function wireFeed(d: DoneDialog, state: AppState): void {
  const feed = d.view.feed;
  const gridEl = $('#cdGrid', d.box);
  if (gridEl && feed) {
    const draftN = d.view.draft?.feedN;
    let feedN: number | null = Number.isInteger(draftN) ? (draftN as number) : null;
    const drawSum = (): void => {
      const sum = $('#cdFeedSum', d.box);
      if (sum) sum.textContent = feedN ? `= ${measureText(feed, feedN, 'per')}` : 'Tap the number you put out.';
    };
    d.grid = scoopGrid(gridEl, {
      usual: usualScoops(state, d.chore).n,
      value: feedN,
      onPick: (n) => {
        feedN = n;
        drawSum();
      },
    });
    drawSum();
  }
  const bagButton = $('#cdBag', d.box);
  if (bagButton) {
    wireNewBagButton(bagButton, d.bag, (on) => {
      d.bag = on;
    });
  }
}
