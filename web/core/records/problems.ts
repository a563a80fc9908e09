import type { KindTable } from './kind-table';
import { callKinds } from './problems/calls';
import { problemReportKinds } from './problems/problems';

/** Reducer cases of problem reports and phone calls. */
export const problemKinds: KindTable = { ...problemReportKinds, ...callKinds };
