// Each second of the app clock: countdowns rewritten, due timers ring, a ring nobody needs closes.
import { clockNow } from '../../core/clock';
import { devicePrefs } from '../../core/store/device-prefs';
import type { AppState } from '../../core/state/app-state';
import { ringsHere } from './rings-here';
import { ringIsUp, ringingKey, closeRing, ringOverlay } from './ring';
import { runningTimers, type RunningTimer } from './running';
import { countdownWords } from './timer-markup';
import { timerBar } from './timer-bar';

/** When each timer last rang, by key: for the life of the page only. */
const lastRang = new Map<string, number>();
const dueBefore = new Set<string>();

/** Whether a due timer rings now: never yet on this page, or again after the repeat minutes. */
export function ringsNow(last: number | undefined, now: number, repeatMinutes: number): boolean {
  if (last === undefined) return true;
  return repeatMinutes > 0 && now - last >= repeatMinutes * 60_000;
}

function repeatMinutes(): number {
  const n = devicePrefs().timerRepeat;
  return typeof n === 'number' && Number.isFinite(n) && n >= 0 ? n : 5;
}

function rewriteCountdowns(now: number): void {
  for (const el of document.querySelectorAll<HTMLElement>('[data-tend]')) {
    const left = Number(el.dataset.tend) - now;
    const kind = el.dataset.tkind ?? 'chip';
    el.textContent = kind === 'bar' && left <= 0 ? "Time's up" : countdownWords(kind, left);
    el.closest('.tchip, .tline, .tbrow')?.classList.toggle('due', left <= 0);
  }
}

export function tickTimers(state: () => AppState): void {
  const now = clockNow();
  rewriteCountdowns(now);
  const current = state();
  const timers = runningTimers(current, now);
  const due = timers.filter((t) => t.due);
  if (due.some((t) => !dueBefore.has(t.key))) timerBar(state);
  dueBefore.clear();
  for (const t of due) dueBefore.add(t.key);
  let rang: RunningTimer | null = null;
  for (const t of due) {
    if (!ringsHere(t) || !ringsNow(lastRang.get(t.key), now, repeatMinutes())) continue;
    lastRang.set(t.key, now);
    rang = t;
  }
  if (rang) {
    ringOverlay(current, rang);
    return;
  }
  const showing = ringingKey();
  if (ringIsUp() && (showing === null || !due.some((t) => t.key === showing))) closeRing();
}
