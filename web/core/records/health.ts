import { healthEntryKinds } from './health/health-entries';
import { horseCareKinds } from './health/horse-care';
import { horseListKinds } from './health/horse-lists';
import { myProductKinds } from './health/my-products';
import { treatmentKinds } from './health/treatments';
import type { KindTable } from './kind-table';

/** Reducer cases of health entries, treatments, the farm's medicines and horse care. */
export const healthKinds: KindTable = {
  ...healthEntryKinds,
  ...treatmentKinds,
  ...myProductKinds,
  ...horseCareKinds,
  ...horseListKinds,
};
