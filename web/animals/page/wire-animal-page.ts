// The animal page's wiring: folding, the cards of other subsystems, the buttons and the fix menus.
import { openBreedingFix } from '../../core/fixes/correction-forms';
import { wireFixMenus } from '../../core/fixes/fix-menus';
import { wireHistoryPages } from './history';
import { $ } from '../../core/kit/dom';
import { ask } from '../../core/kit/modal';
import { toast } from '../../core/kit/toast';
import type { NewRecord } from '../../core/log/new-record';
import { openBreeding } from '../../core/queries/breeding';
import { breedMiss } from '../../core/records/breeding/breedings';
import type { AppState } from '../../core/state/app-state';
import type { Unit } from '../../core/state/unit-types';
import { actionButtons, type ActionContext } from './action-bar';
import { SHUT_BY_DEFAULT, slotShows } from './animal-page';
import { foldSections } from './fold';
import { makeOursForm } from './make-ours';
import { animalAction, filledSlots, type AnimalActionId, type RedrawAnimalPage } from './slots';

export interface PageServices {
  append: (...records: NewRecord[]) => Promise<void>;
  /** Opens the edit dialog of the record. */
  edit: (unit: Unit) => void;
}

const MISS_TEXT = 'Mark this breeding as missed (Not pregnant)? Her due-date reminders stop.';

function wireCallout(root: HTMLElement, state: AppState, unit: Unit, ctx: ActionContext, services: PageServices): void {
  const bred = openBreeding(state, unit.uid);
  if (!bred) return;
  $('#aMiss', root)?.addEventListener('click', async () => {
    if (!(await ask('Missed / Not pregnant', MISS_TEXT))) return;
    await services.append(breedMiss({ bid: bred.bid, date: ctx.today }));
    toast('Marked missed', () => toast('To undo, record the breeding again.'));
  });
  $('#aBEdit', root)?.addEventListener('click', () => openBreedingFix(bred.bid));
}

export function wireAnimalPage(
  root: HTMLElement, state: AppState, unit: Unit, ctx: ActionContext, redraw: RedrawAnimalPage, services: PageServices,
): void {
  foldSections(root, SHUT_BY_DEFAULT);
  for (const [slot, card] of filledSlots()) if (slotShows(unit, slot, ctx.parentMode)) card.wire?.(root, unit, redraw);
  for (const button of actionButtons(state, unit, ctx)) {
    const el = $(`#${button.id}`, root);
    if (!el) continue;
    if (button.id === 'aOurs') el.addEventListener('click', () => makeOursForm(unit, ctx.today, services.append));
    else if (button.id === 'aEdit') el.addEventListener('click', () => services.edit(unit));
    else el.addEventListener('click', () => animalAction(button.id as AnimalActionId)?.open(unit, redraw));
  }
  // The health card's own "+ Health check" opens the same form as the bar's button.
  $('#aHealth2', root)?.addEventListener('click', () => animalAction('aHealth')?.open(unit, redraw));
  wireCallout(root, state, unit, ctx, services);
  wireFixMenus(root, redraw);
  wireHistoryPages(root, state, unit, ctx.today, (holder) => wireFixMenus(holder, redraw));
}
