// The batch card on the group's page, drawn from the current state, and its buttons.
import { $, $$, settle } from '../../core/kit';
import { localToday } from '../../core/dates';
import { isParentMode } from '../../core/authority/parent-mode';
import { fixButtons } from '../../core/fixes/fix-buttons';
import { wireFixMenus } from '../../core/fixes/fix-menus';
import type { Unit } from '../../core/state/unit-types';
import { openWebLink } from '../../core/store/files';
import { appState } from '../../core/store/records';
import { meatBatchCardHtml } from './meat-batch-card';
import { meatBatchEconomics } from './meat-economics';
import { procEventIds } from './proc-events';
import { batchProcessingForm } from './dialogs/batch-processing-form';
import { editBatchForm, lossForm, sellForm } from './dialogs/batch-dialogs';

export function meatBatchCard(unit: Unit): string {
  const today = localToday();
  const e = meatBatchEconomics(appState, unit, today);
  if (!e) return '';
  const ids = procEventIds(appState);
  return meatBatchCardHtml(appState, unit, e, {
    today, parent: isParentMode(appState), fixes: (id) => fixButtons(id, appState), procEvent: (id) => ids.get(id),
  });
}

export function wireMeatBatchCard(pageRoot: HTMLElement, unit: Unit, redraw: () => void): void {
  const card = $('#batchCard', pageRoot);
  if (!card) return;
  const current = (): Unit => appState.units.get(unit.uid) ?? unit;
  const open: Record<string, () => unknown> = {
    loss: () => lossForm(current(), localToday()),
    proc: () => batchProcessingForm(current(), localToday()),
    sell: () => sellForm(current(), localToday()),
    edit: () => editBatchForm(current()),
  };
  for (const b of $$<HTMLButtonElement>('[data-batch]', card)) b.addEventListener('click', () => open[b.dataset.batch ?? '']?.());
  for (const a of $$<HTMLAnchorElement>('a[data-weblink]', card)) {
    a.addEventListener('click', (event) => {
      event.preventDefault();
      settle(openWebLink(a.getAttribute('href') ?? ''));
    });
  }
  wireFixMenus(card, redraw);
}
