// How a person's chores went over the days before a date.
import { dayNumber, dayString } from '../../dates';
import type { AppState } from '../../state/app-state';
import { checkOffOn, doneIndex } from './done-index';
import { assignedTo, dueDayNumbers } from './due';
import { farmHemisphere } from './seasons';

export interface ChoreStats {
  done: number;
  late: number;
  missed: number;
}

/**
 * Over the `days` days before the date: completions on time, completions checked off on a later
 * local day, and days with neither a completion nor an excuse.
 */
export function choreStats(state: AppState, pid: string | null | undefined, date: string, days = 7, ownOnly = false): ChoreStats {
  const stats: ChoreStats = { done: 0, late: 0, missed: 0 };
  const { byChore } = doneIndex(state);
  const to = dayNumber(date) - 1;
  const hemisphere = farmHemisphere(state);
  for (const chore of state.chores.values()) {
    if (chore.gone || !assignedTo(chore, pid)) continue;
    if (ownOnly && (pid ? !chore.assign.includes(pid) : chore.assign.length > 0)) continue;
    const checkOffs = byChore.get(chore.cid);
    for (const day of dueDayNumbers(chore, to - days + 1, to, hemisphere)) {
      const checkOff = checkOffOn(checkOffs, day);
      if (!checkOff) {
        if (!state.choreSkip.has(`${chore.cid}|${dayString(day)}`)) stats.missed += 1;
      } else if (checkOff.localDay !== null && checkOff.localDay > day) {
        stats.late += 1;
      } else {
        stats.done += 1;
      }
    }
  }
  return stats;
}
