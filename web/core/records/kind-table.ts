import type { EventData, LogEvent } from '../log/event';
import type { AppState } from '../state/app-state';

/**
 * A kind's reducer case: changes the state in place for one event.
 * `data` is never changed and never stored as is (copy nested values with
 * copyData); missing or ill-typed fields are ignored or coerced, never thrown on.
 * The retired-device guard and the open/parent/restricted/treat rules of
 * KIND_RULES are already applied when it runs; the other rules are its own.
 */
export type KindHandler = (state: AppState, data: EventData, ev: LogEvent) => void;

/** The reducer cases of one domain, by kind. */
export type KindTable = Readonly<Record<string, KindHandler>>;
