// The home screen's fixed tables: its layouts, the kinds of chore it can hide, the parts of the day
// and the time bands of the timeline.
import type { ChoreEvery } from '../../core/state/types/chores';

export type WideLayout = 'dash' | 'lanes' | 'time' | 'list';
export type PhoneLayout = 'home' | 'list';

export const HOME_LAYOUTS: readonly { key: WideLayout; icon: string; label: string }[] = [
  { key: 'dash', icon: '▦', label: 'Dashboard' },
  { key: 'lanes', icon: '▥', label: 'Kid lanes' },
  { key: 'time', icon: '◷', label: 'Timeline' },
  { key: 'list', icon: '≡', label: 'List' },
];

export type HiddenKind = Exclude<ChoreEvery, 'occ'>;

export const HOME_FREQ_FILTERS: readonly { kind: HiddenKind; label: string; short: string }[] = [
  { kind: 'daily', label: 'Daily', short: 'D' },
  { kind: 'days', label: 'Every few days', short: 'Few d' },
  { kind: 'weekly', label: 'Weekly', short: 'W' },
  { kind: 'monthly', label: 'Monthly', short: 'M' },
  { kind: 'once', label: 'Seasonal / once', short: 'Season' },
  { kind: 'one', label: 'One time', short: '1×' },
];

export type DayPartKey = 'am' | 'mid' | 'pm' | 'any';

export const DAY_PARTS: readonly { k: DayPartKey; name: string; icon: string }[] = [
  { k: 'am', name: 'Morning', icon: '🌅' },
  { k: 'mid', name: 'Afternoon', icon: '☀' },
  { k: 'pm', name: 'Evening', icon: '🌙' },
  { k: 'any', name: 'Any time', icon: '🕘' },
];

export const TIME_BANDS: readonly { name: string; range: string; until: number }[] = [
  { name: 'Morning', range: 'before 10', until: 10 },
  { name: 'Midday', range: '10 - 2', until: 14 },
  { name: 'Afternoon', range: '2 - 6', until: 18 },
  { name: 'Evening', range: '6 and later', until: 24 },
];

/** The colour of the anyone lane and of cards without an assignee. */
export const ANYONE_COLOR = '#8A7462';

/** A window at least this wide shows the wide layouts. */
export const WIDE_PX = 1000;
