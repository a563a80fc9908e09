// Today's mystery chore of a child: picked by a hash of the day and the child, the same on every device.
import type { AppState } from '../../core/state/app-state';
import { fnv1a } from '../alerts/alert-id';
import { ownItemsOf } from './streak';

export function surpriseChore(state: AppState, pid: string, date: string): string | null {
  if (state.farm.surprise === false || state.people.get(pid)?.role !== 'youth') return null;
  const ids = [...new Set(ownItemsOf(state, pid, date).map((item) => item.chore.cid))].sort();
  if (ids.length < 2) return null;
  return ids[fnv1a(`${date}|${pid}|surprise`) % ids.length]!;
}
