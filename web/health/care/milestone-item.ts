// One milestone's current reminder, given its anchor date: the single item, or for a repeating
// milestone the latest overdue item not done, else the next one not done. Repeats are found by
// arithmetic from the date, walking only across items already marked done.
import type { Milestone, SpeciesPack } from '../../animals/species';
import { dayNumber, dayString, shortDate } from '../../core/dates';
import type { AppState } from '../../core/state/app-state';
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

export function packTag(pack: SpeciesPack): string {
  return `(${pack.species} pack v${pack.version})`;
}

function whyText(word: string, anchor: string, offset: number, pack: SpeciesPack, today: string): string {
  const sign = offset < 0 ? '-' : '+';
  return `${word} ${shortDate(anchor, today)} ${sign} ${Math.abs(offset)} days ${packTag(pack)}`;
}

/** The milestone's reminder as of the date, or null when it has none. */
export function milestoneItem(state: AppState, a: MilestoneAnchor, date: string): CareTask | null {
  const m = a.milestone;
  const every = typeof m.repeat_days === 'number' && m.repeat_days > 0 ? m.repeat_days : 0;
  const detail = [m.detail ?? '', a.detailMore ?? ''].filter(Boolean).join(' ');
  const task = (n: number, due: string | null, late: string | null, why: string): CareTask => ({
    key: every ? `${a.key}#${n}` : a.key,
    mid: m.id,
    uid: a.uid,
    species: a.pack.species,
    title: m.title,
    detail,
    kind: m.kind,
    category: m.category,
    due,
    late,
    why,
    critical: m.notify === 'critical',
    group: every ? `${a.group}#${n}` : a.group,
  });
  if (a.anchor === null) {
    return task(0, null, null, `No date yet - Mark it done once to start the schedule ${packTag(a.pack)}`);
  }
  const anchorDay = dayNumber(a.anchor);
  let n = 0;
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
  const step = a.offset + n * every;
  const dueDay = anchorDay + step;
  const shift = a.offset - m.offset;
  const lateDay = m.window
    ? anchorDay + m.window[1] + shift + n * every
    : dueDay + (m.late_after_days ?? a.lateDefault ?? 0);
  const late = dayString(lateDay);
  if (every && m.kind === 'observe' && late < date) return null;
  if (a.dropLateBefore && late < a.dropLateBefore) return null;
  return task(n, dayString(dueDay), late, whyText(a.word, a.anchor, step, a.pack, date));
}
