// What the Pastures pages read to draw: the farm state, this device's rights and clock, today.
import type { GrazingContext } from '../grazing/grazing-context';

export type PastureView = Pick<GrazingContext, 'state' | 'parent' | 'today' | 'deviceId' | 'now'>;

export function paddockHref(place: string): string {
  return `#/pastures/${encodeURIComponent(place)}`;
}
