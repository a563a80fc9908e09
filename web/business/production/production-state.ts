// What the Production page shows: the view, the week or month, and the flock and milk filters.
import { addDays } from '../../core/dates';
import { weekStart } from '../../shared/calendar/seasons-weeks';
import { monthLabel, monthOf, monthRange, prevMonth } from '../../shared/calendar/months';
import { shortDate } from '../../core/dates';

export interface ProductionPageState {
  view: 'week' | 'month';
  /** The Monday of the shown week. */
  week: string;
  month: string;
  /** A flock's uid; empty for every flock. */
  flock: string;
  /** A milk source's uid; "" for the herd's records, "-" for all milk. */
  doe: string;
}

export const ALL_MILK = '-';

/** The page state of this run of the pages; filled on first use. */
export const productionPageState: ProductionPageState = { view: 'week', week: '', month: '', flock: '', doe: ALL_MILK };

/** Fills the week and month of a state that has none yet. */
export function settlePageState(ps: ProductionPageState, today: string): ProductionPageState {
  if (!ps.week) ps.week = weekStart(today);
  if (!ps.month) ps.month = monthOf(today);
  return ps;
}

export interface ProductionPeriod {
  from: string;
  to: string;
  prevFrom: string;
  prevTo: string;
  /** The period holds today. */
  current: boolean;
  label: string;
  /** "week" or "month". */
  word: string;
}

export function periodOf(ps: ProductionPageState, today: string): ProductionPeriod {
  if (ps.view === 'month') {
    const { from, to } = monthRange(ps.month);
    const prev = monthRange(prevMonth(ps.month));
    return { from, to, prevFrom: prev.from, prevTo: prev.to, current: ps.month === monthOf(today), label: monthLabel(ps.month), word: 'month' };
  }
  const from = ps.week;
  const to = addDays(from, 6);
  const current = from === weekStart(today);
  const span = `${shortDate(from, today)} - ${shortDate(to, today)}`;
  return {
    from, to, prevFrom: addDays(from, -7), prevTo: addDays(from, -1), current,
    label: current ? `This week (${span})` : `Week of ${span}`, word: 'week',
  };
}
