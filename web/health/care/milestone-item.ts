// One milestone's current reminder, given its anchor date: the single item, or for a repeating
// milestone the latest overdue item not done, else the next one not done. Repeats are found by
// arithmetic from the date, walking only across items already marked done.
import type { Milestone, MilestoneKind, SpeciesPack } from '../../animals';
import { shortDate } from '../../core/dates';
import type { AppState } from '../../core/state/app-state';
import { dayNumber, dayString } from '../../core/dates';
import type { CareTask } from './care-task';
import { REPEAT_LIMIT_DAYS } from './care-words';

export interface MilestoneAnchor {
  milestone: Milestone;
  pack: SpeciesPack;
  uid: string;
  /** The anchor's date, or null when there is none yet. */
  anchor: string | null;
  /** The anchor's word in the explanation. */
  word: string;
  key: string;
  group: string;
  /** The effective offset (x). */
  offset: number;
  /** Days late after the due day for a milestone without a window or its own figure. */
  lateDefault?: number;
  /** The last offset of the repeats, when not the milestone's own. */
  repeatUntil?: number;
  /** Items late before this day are dropped. */
  dropLateBefore?: string | null;
  /** Text added to the milestone's detail. */
  detailMore?: string;
}

/** Whether a list wants a task, asked before its texts are made: first by its dates, then by its key. */
export interface KeepTask {
  dates: (due: string | null, late: string | null, kind: MilestoneKind) => boolean;
  key: (key: string) => boolean;
  /** The list drops every task late before this day. */
  dropLateBefore?: string;
}

/** The last day on which any item of the milestone is late, counted from its anchor. */
export function lastLateDay(m: Milestone, offset: number, repeatUntil?: number): number {
  const every = typeof m.repeat_days === 'number' && m.repeat_days > 0 ? m.repeat_days : 0;
  const repeats = every ? Math.max(0, Math.floor(((repeatUntil ?? m.repeat_until_days ?? REPEAT_LIMIT_DAYS) - offset) / every)) * every : 0;
  return (m.window ? m.window[1] + offset - m.offset : offset + (m.late_after_days ?? 0)) + repeats;
}

export function packTag(pack: SpeciesPack): string {
  return `(${pack.species} pack v${pack.version})`;
}

function whyText(word: string, anchor: string, offset: number, pack: SpeciesPack, today: string): string {
  const sign = offset < 0 ? '-' : '+';
  return `${word} ${shortDate(anchor, today)} ${sign} ${Math.abs(offset)} days ${packTag(pack)}`;
}

/** The milestone's reminder as of the date, or null when it has none (or the list does not want it). */
export function milestoneItem(state: AppState, a: MilestoneAnchor, date: string, keep?: KeepTask): CareTask | null {
  const m = a.milestone;
  const every = typeof m.repeat_days === 'number' && m.repeat_days > 0 ? m.repeat_days : 0;
  let n = 0;
  let due: string | null = null;
  let late: string | null = null;
  if (a.anchor !== null) {
    const anchorDay = dayNumber(a.anchor);
    if (every) {
      const limit = a.repeatUntil ?? m.repeat_until_days ?? REPEAT_LIMIT_DAYS;
      const last = Math.floor((limit - a.offset) / every);
      if (last < 0) return null;
      const doneAt = (i: number): boolean => state.done.has(`${a.key}#${i}`);
      // The latest item due by the date, then back across the done ones.
      const dueBy = Math.min(last, Math.floor((dayNumber(date) - anchorDay - a.offset) / every));
      let chosen = -1;
      for (let i = dueBy; i >= 0; i--) {
        if (!doneAt(i)) {
          chosen = i;
          break;
        }
      }
      for (let i = Math.max(dueBy + 1, 0); chosen < 0 && i <= last; i++) if (!doneAt(i)) chosen = i;
      if (chosen < 0) return null;
      n = chosen;
    }
    const dueDay = anchorDay + a.offset + n * every;
    const lateDay = m.window
      ? anchorDay + m.window[1] + (a.offset - m.offset) + n * every
      : dueDay + (m.late_after_days ?? a.lateDefault ?? 0);
    due = dayString(dueDay);
    late = dayString(lateDay);
    if (every && m.kind === 'observe' && late < date) return null;
    if (a.dropLateBefore && late < a.dropLateBefore) return null;
  }
  if (keep && !keep.dates(due, late, m.kind)) return null;
  const key = every ? `${a.key}#${n}` : a.key;
  if (keep && !keep.key(key)) return null;
  return {
    key,
    mid: m.id,
    uid: a.uid,
    species: a.pack.species,
    title: m.title,
    detail: [m.detail ?? '', a.detailMore ?? ''].filter(Boolean).join(' '),
    kind: m.kind,
    category: m.category,
    due,
    late,
    why: a.anchor === null
      ? `No date yet - Mark it done once to start the schedule ${packTag(a.pack)}`
      : whyText(a.word, a.anchor, a.offset + n * every, a.pack, date),
    critical: m.notify === 'critical',
    group: every ? `${a.group}#${n}` : a.group,
  };
}
