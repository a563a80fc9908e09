// Countdown chips of a chore's day and the timer line of a ticked step, with their buttons.
import { clockNow } from '../../core/clock';
import { $$ } from '../../core/kit/dom';
import { esc } from '../../core/kit/escape';
import type { AppState } from '../../core/state/app-state';
import { dayTimers, runningTimers, type RunningTimer } from './running';
import { countdownText } from './time-texts';
import { extendTimer, stopTimer, timerDone } from './timer-actions';
import { timersShowHere } from './rings-here';

/** The element's countdown text; the tick rewrites it through the same words. */
export function countdownWords(kind: string, left: number): string {
  if (left <= 0) return "⏰ Time's up";
  return kind === 'chip' ? `⏱ ${countdownText(left)}` : kind === 'line' ? `⏱ ${countdownText(left)} left` : countdownText(left);
}

function countdown(kind: 'chip' | 'line', t: RunningTimer): string {
  return `<span class="tcount" data-tend="${t.end}" data-tkind="${kind}">${esc(countdownWords(kind, t.left))}</span>`;
}

export function timerChips(state: AppState, cid: string, date: string, now = clockNow()): string {
  if (!timersShowHere()) return '';
  return dayTimers(state, cid, date, now)
    .map((t) => `<span class="tchip${t.due ? ' due' : ''}" data-tkey="${esc(t.key)}" title="${esc(t.msg)}">${countdown('chip', t)}</span>`)
    .join('');
}

export function timerLine(state: AppState, cid: string, date: string, sid: string, now = clockNow()): string {
  const t = dayTimers(state, cid, date, now).find((x) => x.sid === sid);
  if (!t || !timersShowHere()) return '';
  return (
    `<div class="tline${t.due ? ' due' : ''}" data-tkey="${esc(t.key)}">${countdown('line', t)} ` +
    `<button type="button" class="mini" data-tact="extend">+5 min</button>` +
    `<button type="button" class="mini" data-tact="done">Done</button>` +
    `<button type="button" class="mini" data-tact="cancel">Cancel</button></div>`
  );
}

/** Runs a timer button's action on the timer as it stands now. */
export async function timerAction(state: () => AppState, key: string, act: string): Promise<void> {
  const timer = runningTimers(state(), clockNow()).find((t) => t.key === key);
  if (!timer) return;
  if (act === 'extend') await extendTimer(timer);
  else if (act === 'done') await timerDone(timer);
  else if (act === 'cancel') await stopTimer(timer);
}

export function wireTimerLines(root: ParentNode, state: () => AppState, redraw: () => void): void {
  for (const button of $$<HTMLButtonElement>('[data-tact]', root)) {
    const key = button.closest<HTMLElement>('[data-tkey]')?.dataset.tkey;
    if (!key) continue;
    button.addEventListener('click', async () => {
      button.disabled = true;
      await timerAction(state, key, button.dataset.tact ?? '');
      redraw();
    });
  }
}
