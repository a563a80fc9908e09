// Dose arithmetic on the farm's own rates.
export { doseFor, LB_PER_KG, NO_WEIGHT_WARNING } from './dose';
export type { DoseResult } from './dose';
export { DOSE_UNITS, namesUnit, unitWord } from './dose-units';
