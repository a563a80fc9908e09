// Wiring of the horse card: each button opens its form; pictures load; "Add as chores" writes the chores.
import { isParentMode } from '../../core/authority/parent-mode';
import { wireCallTaps } from '../calls/horse-contacts';
import { wireTelLinks } from '../calls/tel-links';
import { localToday } from '../../core/dates';
import { tell } from '../../core/kit/modal';
import { toast } from '../../core/kit/toast';
import type { AppState } from '../../core/state/app-state';
import type { Unit } from '../../core/state/unit-types';
import { appendEvents, appState, newId } from '../../core/store/records';
import { fillPictures } from '../../core/store/fill-pictures';
import {
  blanketingForm, boardingForm, chargeForm, feedingChartForm, heatForm, paymentForm, rideForm, turnoutForm,
} from './care-forms';
import { earlierChartsText } from './earlier-charts';
import { feedingChorePlan, feedingChoreToast } from './feeding-chores';
import { emergencyCardForm, farrierCycleForm, farrierVisitForm, fecalCountForm, paperForm } from './paper-forms';
import { settle } from '../../core/kit/save';

async function addFeedingChores(state: AppState, unit: Unit): Promise<void> {
  const plan = feedingChorePlan(state, unit, localToday(), newId);
  if (plan.records.length > 0) await appendEvents(...plan.records);
  toast(feedingChoreToast(plan));
}

/** The daily-care half's buttons. */
function careAction(action: string, state: AppState, unit: Unit): boolean {
  const today = localToday();
  switch (action) {
    case 'board': boardingForm(unit, today); return true;
    case 'charge': chargeForm(unit, today); return true;
    case 'pay': paymentForm(unit, today); return true;
    case 'turnout': turnoutForm(state, unit); return true;
    case 'feed': feedingChartForm(unit, today); return true;
    case 'blanket': blanketingForm(state, unit); return true;
    case 'ride': rideForm(state, unit, today); return true;
    case 'heat': heatForm(unit, today); return true;
    case 'chores': settle(addFeedingChores(state, unit)); return true;
    case 'hist': settle(tell('Earlier feeding charts', earlierChartsText(unit.horse?.feedHist ?? [], today))); return true;
    default: return false;
  }
}

/** Wires the daily-care half of the horse card under root. */
export function wireHorseSection(root: HTMLElement, unit: Unit): void {
  wireButtons(root, unit, (action, state, current) => careAction(action, state, current));
}

function papersAction(action: string, state: AppState, unit: Unit, id: string | undefined): boolean {
  const today = localToday();
  switch (action) {
    case 'paper': paperForm(unit, unit.horse?.papers.find((p) => p.id === id) ?? null); return true;
    case 'farrier': farrierVisitForm(state, unit, isParentMode(state), today); return true;
    case 'cycle': farrierCycleForm(unit); return true;
    case 'fec': fecalCountForm(state, unit, today); return true;
    case 'card': emergencyCardForm(unit); return true;
    default: return careAction(action, state, unit);
  }
}

function wireButtons(root: HTMLElement, unit: Unit, act: (action: string, state: AppState, unit: Unit, id?: string) => boolean): void {
  for (const el of root.querySelectorAll<HTMLElement>('[data-h]')) {
    el.addEventListener('click', (event) => {
      event.preventDefault();
      const state = appState;
      const current = state.units.get(unit.uid) ?? unit;
      act(el.dataset.h ?? '', state, current, el.dataset.id);
    });
  }
}

/** Wires the whole horse card (its daily-care half included) under the page root. */
export function wireHorsePapers(pageRoot: HTMLElement, unit: Unit): void {
  const card = pageRoot.querySelector<HTMLElement>('.horsecard');
  if (!card) return;
  fillPictures(card);
  wireButtons(card, unit, papersAction);
  wireTelLinks(card);
  wireCallTaps(card, unit);
}
