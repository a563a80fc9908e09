// The members the 4-H / FFA page lists, and the one it shows.
import type { AppState } from '../../core/state/app-state';
import type { Person } from '../../core/state/types/people';
import { recordsState } from '../records-state';

/** Active people who are youths or have a programme, in the order of `people`. */
export function recordMembers(state: AppState): Person[] {
  return [...state.people.values()].filter((p) => p.active && (p.role === 'youth' || Boolean(p.program)));
}

/** The remembered member, else the first one (then remembered); null when there is none. */
export function shownMember(state: AppState): Person | null {
  const members = recordMembers(state);
  const member = members.find((p) => p.pid === recordsState.pid) ?? members[0] ?? null;
  if (member && member.pid !== recordsState.pid) {
    recordsState.pid = member.pid;
    recordsState.uids = [];
    recordsState.prj = '';
  }
  return member;
}
