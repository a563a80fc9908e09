// Questions about the farm state asked on nearly every page, answered from the state given.
export { notRemoved, isActive, unitName, defaultUnitName, sexSymbol, unitIcon, breedText } from './units';
export {
  openBreeding, lastBirth, offspringOf, littersOf, averageLitterInterval, litterIntervalText,
} from './breeding';
export type { Litter } from './breeding';
export { weightsOf, lastDailyGain, latestDated } from './weights';
export { weightUnit, toDisplayWeight, formatWeight, parseWeight, LB_PER_KG, OZ_PER_KG } from './weight-units';
