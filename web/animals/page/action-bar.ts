// The animal page's buttons: which show for a record, in their order, with their words. A button
// whose form nobody registered is not drawn.
import { daysBetween, isDate } from '../../core/dates';
import { isActive, notRemoved } from '../../core/queries/units';
import type { AppState } from '../../core/state/app-state';
import { asText } from '../../core/state/event-data';
import type { Unit } from '../../core/state/unit-types';
import { MILK_SPECIES } from '../milk-species';
import { bearsLiveYoung, sentenceCase, speciesPack } from '../species';
import { animalAction, type AnimalActionId } from './slots';

/** Buttons the page opens itself. */
export type OwnActionId = 'aOurs' | 'aEdit';

export interface ActionButton {
  id: AnimalActionId | OwnActionId;
  text: string;
  ghost: boolean;
}

export interface ActionContext {
  today: string;
  parentMode: boolean;
  /** This device may record treatments. */
  treat: boolean;
}

export const LAYING_AGE_DAYS = 112;
export const MILKING_AGE_DAYS = 270;

/** Purposes that say the animal is not milked; whole words, case ignored. */
const NOT_MILKED = /\b(meat|beef|fiber|wool|pet|stud)\b/i;

const oldEnough = (unit: Unit, today: string, days: number): boolean =>
  !isDate(unit.birth) || daysBetween(unit.birth, today) >= days;

function milkShows(state: AppState, unit: Unit, today: string): boolean {
  if (!MILK_SPECIES.includes(unit.species) || !(unit.sex === 'F' || unit.kind === 'group')) return false;
  if (!oldEnough(unit, today, MILKING_AGE_DAYS)) return false;
  return !NOT_MILKED.test(asText(unit.purpose)) || state.milk.some((m) => m.uid === unit.uid);
}

/** Every button of the record, in the bar's order. */
export function actionButtons(state: AppState, unit: Unit, ctx: ActionContext): ActionButton[] {
  const pack = speciesPack(unit.species);
  const words = pack?.words;
  const active = isActive(unit);
  const eggs = unit.kind === 'eggs';
  const colony = unit.kind === 'colony';
  const laying = active && !eggs && !unit.batch && oldEnough(unit, ctx.today, LAYING_AGE_DAYS);
  const bears = active && unit.kind === 'animal' && unit.sex === 'F' && bearsLiveYoung(pack);
  const male = sentenceCase(words?.male || 'male');
  const rules: Array<[AnimalActionId | OwnActionId, string, boolean, boolean]> = [
    ['aBreed', '♥ Record breeding', false, bears],
    ['aBirth', `★ Record ${words?.birth || 'birth'}`, false, bears],
    ['aCandle', '🔦 Candle', false, active && eggs],
    ['aHatch', '🐣 Hatch', false, active && eggs],
    ['aInspect', '🐝 Inspection', false, active && colony],
    ['aMites', 'Mite check', false, active && colony],
    ['aQueen', '♛ Queen / Colony event', false, active && colony],
    ['aHarvest', '🍯 Harvest', false, active && colony],
    ['aEggs', '🥚 Eggs collected', false, laying && unit.species === 'poultry' && (unit.kind === 'group' || unit.sex === 'F')],
    ['aSet', 'Set eggs', true, laying && (unit.species === 'poultry' || unit.species === 'pigeon')],
    ['aMaleIn', `${male} in`, true, laying && (unit.species === 'poultry' || unit.species === 'pigeon') && unit.kind === 'group'],
    ['aMaleOut', `${male} out`, true, laying && (unit.species === 'poultry' || unit.species === 'pigeon') && unit.kind === 'group'],
    ['aMilk', '🥛 Milk', false, active && milkShows(state, unit, ctx.today)],
    ['aWeigh', '⚖ Weigh', false, active && !eggs && !colony],
    ['aTreat', '💉 Treatment', true, active && !eggs && (ctx.parentMode || ctx.treat)],
    ['aHealth', '✚ Health check', true, active && !eggs],
    ['aTrim', '✂ Trim', true, active],
    ['aMove', '📍 Move', true, active],
    ['aBatch', '🍗 Make it a meat batch', true,
      active && unit.kind === 'group' && (unit.species === 'rabbit' || unit.species === 'poultry') && !unit.batch && ctx.parentMode],
    ['aPcl', '✅ Processing checklist', true, active],
    ['aProc1', '🔪 Processing day', true, active],
    ['aOurs', '🏠 This is one of our animals', false, unit.status === 'reference' && notRemoved(unit) && ctx.parentMode],
    ['aNote', '✎ Note', true, true],
    ['aEdit', 'Edit', true, ctx.parentMode],
    ['aStatus', active ? 'Sold / Died / Culled…' : 'Change status', true, true],
  ];
  const out: ActionButton[] = [];
  for (const [id, text, ghost, shown] of rules) {
    if (!shown) continue;
    if (id === 'aOurs' || id === 'aEdit') {
      out.push({ id, text, ghost });
      continue;
    }
    const action = animalAction(id);
    if (!action || (action.applies && !action.applies(unit))) continue;
    out.push({ id, text: action.label?.(unit) ?? text, ghost });
  }
  return out;
}
