// A record made on this device, before the store stamps it with its id, time and device.
import type { EventData } from './event';

export interface NewRecord {
  kind: string;
  data: EventData;
}

/** The typed maker of one kind's records: pages write `farmSet({ name })`, never a kind string. */
export function recordMaker<D extends object>(kind: string): (data: D) => NewRecord {
  return (data) => ({ kind, data: data as EventData });
}

/** A record whose kind is only known while running: the entry being fixed, a widget's own kind. */
export function recordOf(kind: string, data: EventData): NewRecord {
  return { kind, data };
}
