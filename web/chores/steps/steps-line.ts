// The steps line of a chore card: the steps button, the day's timer chips and the next step.
import { esc } from '../../core/kit/escape';
import type { AppState } from '../../core/state/app-state';
import type { Chore } from '../../core/state/types/chores';
import { timerChips } from '../timers/timer-markup';
import { stepProgress, stepsOf } from './steps';

export function stepsLine(state: AppState, chore: Chore, date: string, done: boolean, now?: number): string {
  if (stepsOf(chore).length === 0) return '';
  const p = stepProgress(state, chore, date);
  const full = p.all || done;
  const title = done ? 'See the steps' : 'Open the steps and tick them off';
  let html =
    `<div class="chsteps"><button type="button" class="mini chstepsbtn${full ? ' full' : ''}" title="${esc(title)}">` +
    `${esc(`☑ Steps ${p.done} of ${p.total}`)}</button>${timerChips(state, chore.cid, date, now)}`;
  const next = p.left[0];
  if (!done && next) {
    const who = next.who ? state.people.get(next.who)?.name : undefined;
    html += ` <span class="muted">${esc(`Next: ${next.text}${who ? ` (${who})` : ''}`)}</span>`;
  }
  return html + '</div>';
}
