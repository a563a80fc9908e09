// When runs start by themselves: soon after local changes, shortly after start-up, on a steady
// beat (slower on phones), sooner while a problem report is open, and when the page comes back.
import { onClockJump } from '../../core/clock';
import { troubleLog } from '../../core/kit/trouble-log';
import { appState, onChange } from '../../core/store/records';
import { syncConfig } from '../relay/config';
import { somethingToPush, syncNow, syncRunning } from './sync-run';
import { settle } from '../../core/kit/save';

export const AFTER_CHANGE_MS = 6000;
export const FIRST_RUN_MS = 2000;
export const BEAT_MS = 20_000;
export const PHONE_BEAT_MS = 60_000;
export const PROBLEM_BEAT_MS = 25_000;

function agent(): string {
  return typeof navigator === 'undefined' ? '' : navigator.userAgent;
}

function onPhone(): boolean {
  return /Android|iPhone|iPad/.test(agent());
}

/** Android holds back the beat while the page is hidden. */
function heldBack(): boolean {
  return /Android/.test(agent()) && document.visibilityState === 'hidden';
}

function openProblem(): boolean {
  for (const problem of appState.problems.values()) if (!problem.fixed) return true;
  return false;
}

let changeTimer: ReturnType<typeof setTimeout> | null = null;
let started = false;

/** After a change: one run 6 s later when something of ours waits to go (each further change restarts the wait). */
export function changeSeen(): void {
  const config = syncConfig();
  if (!config || syncRunning() || !somethingToPush(config)) return;
  if (changeTimer !== null) clearTimeout(changeTimer);
  changeTimer = setTimeout(() => {
    changeTimer = null;
    settle(syncNow());
  }, AFTER_CHANGE_MS);
}

/** Starts the timers; once, after the first page is drawn. */
export function startSync(): void {
  if (started) return;
  started = true;
  onChange(changeSeen);
  setTimeout(() => settle(syncNow()), FIRST_RUN_MS);
  setInterval(() => {
    if (!heldBack()) settle(syncNow());
  }, onPhone() ? PHONE_BEAT_MS : BEAT_MS);
  setInterval(() => {
    if (!heldBack() && openProblem()) settle(syncNow());
  }, PROBLEM_BEAT_MS);
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'visible') settle(syncNow());
  });
  window.addEventListener('online', () => settle(syncNow()));
}

onClockJump((backMs) => {
  troubleLog(`clock: Barnlow's clock was ${Math.round(backMs / 60_000)} min ahead of the sync server - set back to the server's time`);
});
