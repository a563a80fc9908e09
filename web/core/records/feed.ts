import { feedEntryKinds } from './feed/feed-entries';
import { feedSetKinds } from './feed/feeds';
import { rationKinds } from './feed/rations';
import type { KindTable } from './kind-table';

/** Reducer cases of feeds, rations and dated feed entries. */
export const feedKinds: KindTable = { ...feedSetKinds, ...rationKinds, ...feedEntryKinds };
