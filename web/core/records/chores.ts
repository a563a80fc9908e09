import { checkOffKinds } from './chores/check-off';
import { choreSetKinds } from './chores/chore-set';
import { dayMarkKinds } from './chores/day-marks';
import { libraryKinds } from './chores/library';
import { stepTimerKinds } from './chores/steps-timers';
import type { KindTable } from './kind-table';

/** Reducer cases of chores and their day records. */
export const choreKinds: KindTable = { ...choreSetKinds, ...checkOffKinds, ...stepTimerKinds, ...dayMarkKinds, ...libraryKinds };
