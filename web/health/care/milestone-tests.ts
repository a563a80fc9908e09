// Whether a milestone applies to an animal on a farm.
import { conditionHolds, type Milestone, type SpeciesPack } from '../../animals';
import type { AppState } from '../../core/state/app-state';
import type { Unit } from '../../core/state/unit-types';
import { careIndex } from './care-index';
import { farmHemisphere } from '../../core/queries/chore-schedule/seasons';
import { beeSeason } from './seasons';

/** A milestone with a region applies only where the farm ticked that region. */
export function regionApplies(milestone: Pick<Milestone, 'region'>, state: AppState): boolean {
  return !milestone.region || (Array.isArray(state.farm.regions) && state.farm.regions.includes(milestone.region));
}

/** The milestone's condition holds for the unit on the date. */
export function milestoneApplies(
  condition: string | null | undefined,
  unit: Unit,
  state: AppState,
  pack: SpeciesPack | undefined,
  date: string,
): boolean {
  if (!condition) return true;
  const breedMix = Array.isArray(unit.breedMix)
    ? unit.breedMix.map((part) => ({ breed: String((part as { breed?: unknown })?.breed ?? ''), side: '' }))
    : null;
  return conditionHolds(condition, {
    sex: unit.sex,
    purpose: unit.purpose,
    breed: unit.breed,
    breedMix,
    subtype: unit.subtype,
    season: condition.includes('season') ? beeSeason(pack, date, farmHemisphere(state)) : '',
    neverBred: condition.includes('never_bred') ? careIndex(state).neverBred(unit.uid) : false,
  });
}
