// The Today list's chores: the device's person's list, or everyone's.
import { esc } from '../../core/kit/escape';
import type { AppState } from '../../core/state/app-state';
import { chorePiece, type DrawnPiece } from '../pieces';

/** "My chores" of the device's person (everyone's link unless a youth), else "Chores" with "all". */
export function myChoresSection(state: AppState, person: string | null, redraw: () => void): DrawnPiece {
  const list = chorePiece('todayChoreList')?.(person, redraw);
  if (!list) return { html: '' };
  const who = person ? state.people.get(person) : undefined;
  const head = who
    ? `My chores <small>${esc(who.name)}</small>` + (who.role === 'youth' ? '' : ' · <a href="#/chores">everyone\'s</a>')
    : 'Chores <a href="#/chores">all</a>';
  return { html: `<div class="tsec mychores"><h3>${head}</h3>${list.html}</div>`, wire: list.wire };
}
