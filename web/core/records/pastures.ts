import type { KindTable } from './kind-table';
import { grassCheckKinds } from './pastures/grass-checks';
import { grazeKinds } from './pastures/grazes';
import { paddockKinds } from './pastures/paddocks';

/** Reducer cases of paddocks, grazing spells and grass checks. */
export const pastureKinds: KindTable = { ...paddockKinds, ...grazeKinds, ...grassCheckKinds };
