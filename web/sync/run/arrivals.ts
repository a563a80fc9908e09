// Events that a sync run took in from other devices, told to whoever listens (alerts, for one).
import type { LogEvent } from '../../core/log/event';
import { onMerged } from '../../core/store/records';

/** Called once per run that took something in, with the new events in the order they arrived; each names its device (`dev`). */
export type ArrivalsListener = (events: readonly LogEvent[]) => void;

const listeners: ArrivalsListener[] = [];
let gathering: LogEvent[] | null = null;

onMerged((events) => {
  if (gathering) gathering.push(...events);
});

/** Registers a listener for the events that sync runs bring from other devices. */
export function onSyncArrivals(listener: ArrivalsListener): void {
  listeners.push(listener);
}

/** Runs the step, gathering the events it merges, and tells the listeners once when it ends (also after a failure part-way). */
export async function noteRunArrivals<T>(step: () => Promise<T>): Promise<T> {
  const gathered: LogEvent[] = [];
  gathering = gathered;
  try {
    return await step();
  } finally {
    gathering = null;
    if (gathered.length > 0) {
      for (const listener of listeners) {
        try {
          listener(gathered);
        } catch (err) {
          console.error('Barnlow: an arrivals listener failed', err);
        }
      }
    }
  }
}
