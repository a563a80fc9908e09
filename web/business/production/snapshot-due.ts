// Which month needs its snapshot, and the timed job that saves it from a parent device.
import type { AppState } from '../../core/state/app-state';
import { monthOf, monthRange, prevMonth } from '../../shared/calendar/months';

/** The month before today's when it has no snapshot and the farm has records dated in or before it. */
export function snapshotDue(state: AppState, today: string): string | null {
  const month = prevMonth(monthOf(today));
  if (state.snapshots.has(month)) return null;
  const last = monthRange(month).to;
  return state.log.some((ev) => String(ev.at).slice(0, 10) <= last) ? month : null;
}
