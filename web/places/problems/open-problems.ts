// The problems still open, how each stands, and the short notice a parent's desktop shows for one.
import { localDateOf, stampClock } from '../../core/dates';
import type { AppState } from '../../core/state/app-state';
import type { Problem } from '../../core/state/types/problems';
import { cutText } from '../../core/state/event-data';
import { perState } from '../../core/state/per-state';
import { unitName } from '../../core/queries/units';
import { problemKind } from './problem-kinds';

const byUrgencyThenNewest = (a: Problem, b: Problem): number =>
  Number(b.urgency === 'now') - Number(a.urgency === 'now') || (a.at < b.at ? 1 : a.at > b.at ? -1 : 0);

/** The problems not fixed: "Need help now" first, then the newest report first; only a report, a fix or a reopening changes them. */
export const openProblems = perState(
  (state: AppState): Problem[] => [...state.problems.values()].filter((p) => !p.fixed).sort(byUrgencyThenNewest),
  { changedBy: ['problem.report', 'problem.fix', 'problem.reopen'] },
);

/** A person's name, else a device's name, else the fallback. */
function whoOf(state: AppState, person: string | null, dev: string, fallback: string): string {
  return (person ? state.people.get(person)?.name : '') || state.devices.get(dev)?.name || fallback;
}

export function problemStatusText(state: AppState, problem: Problem): string {
  if (problem.fixed) {
    const who = whoOf(state, problem.fixed.by, problem.fixed.dev, 'A parent');
    return `✓ Fixed by ${who} ${stampClock(problem.fixed.at)}${problem.fixed.note ? `: ${problem.fixed.note}` : ''}`;
  }
  if (problem.ack) return `👍 ${whoOf(state, problem.ack.by, problem.ack.dev, 'A parent')} has it (${stampClock(problem.ack.at)})`;
  return 'Waiting for a parent';
}

/** The desktop notice of a report: its kind (and the alarm words), then who, what and where, at most 300 characters. */
export function problemNotice(state: AppState, problem: Problem): { title: string; body: string } {
  const kind = problemKind(problem.kind);
  const last = problem.log?.[problem.log.length - 1];
  const parts = [
    (problem.by ? state.people.get(problem.by)?.name : '') || 'Someone',
    problem.uid && state.units.has(problem.uid) ? unitName(state.units.get(problem.uid)) : '',
    problem.eid ? state.equip.get(problem.eid)?.name ?? '' : '',
    problem.where,
    problem.note ? problem.note + (last ? ` → ${last.text}` : '') : '',
  ].filter(Boolean);
  return { title: `⚠ ${kind.label}${problem.urgency === 'now' ? ' - NEED HELP NOW' : ''}`, body: cutText(parts.join(' · '), 300) };
}

/** The day a problem was reported on this device's calendar. */
export const reportDay = (problem: Problem): string => localDateOf(problem.at);
