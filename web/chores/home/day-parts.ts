// The glance numbers of the day and the timeline's band of a time.
import type { AppState } from '../../core/state/app-state';
import { openProblems } from '../../places';
import { feedOnHand } from '../../places';
import { eggsOnDay } from '../../core/queries/chore-counts';
import { choreSlot, choreStats, type ChoreDue } from '../../core/queries/chore-schedule';
import { onTimeShare } from './lanes';
import { DAY_PARTS, TIME_BANDS, type DayPartKey } from './tables';

export interface DayPart {
  k: DayPartKey;
  name: string;
  icon: string;
  done: number;
  of: number;
}

export interface GlanceNumbers {
  parts: DayPart[];
  late: number;
  eggs: number;
  eggsAm: number;
  eggsPm: number;
  probs: number;
  low: number;
  week: number | null;
  doneN: number;
  ofN: number;
}

export function dayParts(state: AppState, items: readonly ChoreDue[], date: string): GlanceNumbers {
  const today = items.filter((i) => i.date === date);
  const parts: DayPart[] = [];
  for (const part of DAY_PARTS) {
    const of = today.filter((i) => choreSlot(state, i.chore) === part.k);
    if (of.length > 0) parts.push({ ...part, done: of.filter((i) => i.done).length, of: of.length });
  }
  let low = 0;
  for (const feed of state.feeds.values()) if (feed.active && feedOnHand(state, feed.fid, date)?.low) low += 1;
  const eggs = eggsOnDay(state, date);
  return {
    parts,
    late: items.filter((i) => i.late && !i.done).length,
    eggs: eggs.total,
    eggsAm: eggs.am,
    eggsPm: eggs.pm,
    probs: openProblems(state).length,
    low,
    week: onTimeShare(choreStats(state, null, date, 7)),
    doneN: today.filter((i) => i.done).length,
    ofN: today.length,
  };
}

/** The timeline column of a "HH:MM" time: the first band whose hour limit is above its hour; 4 when untimed. */
export function timeBand(time: string | null | undefined): number {
  if (!time || !/^\d{2}:\d{2}/.test(time)) return 4;
  const hour = Number(time.slice(0, 2));
  const i = TIME_BANDS.findIndex((band) => hour < band.until);
  return i < 0 ? 4 : i;
}
