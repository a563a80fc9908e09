import { historyKinds } from './equipment/history';
import { machineKinds } from './equipment/machines';
import { serviceKinds } from './equipment/service';
import type { KindTable } from './kind-table';

/** Reducer cases of machines and tools, their service, history and parts. */
export const equipmentKinds: KindTable = { ...machineKinds, ...serviceKinds, ...historyKinds };
