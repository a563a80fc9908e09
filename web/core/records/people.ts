import type { KindTable } from './kind-table';
import { personKinds } from './people/persons';
import { taskKinds } from './people/tasks';
import { youthRecordKinds } from './people/youth-records';

/** Reducer cases of people, youth projects and record books, care tasks and alert lead times. */
export const peopleKinds: KindTable = { ...personKinds, ...youthRecordKinds, ...taskKinds };
