// What the grazing dialogs read from the running pages, passed in so they stay testable.
import { mayChange } from '../../core/authority/device-authority';
import type { AppState } from '../../core/state/app-state';

export interface GrazingContext {
  state: () => AppState;
  /** This device is a parent editor (parent device, kids mode off). */
  parent: () => boolean;
  today: () => string;
  person: () => string | null;
  deviceId: () => string;
  newId: () => string;
  /** Ms since the epoch by the app clock. */
  now: () => number;
}

/** A move or grass check may be corrected on a parent editor, or by the device that entered it within 24 hours. */
export function mayFix(ctx: GrazingContext, record: { dev: string; at: string }): boolean {
  return mayChange(record, ctx.deviceId(), ctx.parent(), ctx.now());
}
