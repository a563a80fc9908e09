// The floating bar of running timers, 6 px under the page header.
import { clockNow } from '../../core/clock';
import { elementFrom } from '../../core/kit/dom';
import { esc } from '../../core/kit/escape';
import type { AppState } from '../../core/state/app-state';
import { timersShowHere } from './rings-here';
import { runningTimers, type RunningTimer } from './running';
import { countdownWords, timerAction } from './timer-markup';
import { settle } from '../../core/kit/save';

const BAR_ID = 'timerBar';
// Also the gap under the header in the style sheet's .timerbar rule.
const GAP_PX = 6;
const SHOWN = 3;
// The room the bar takes under the header; on a narrow window the page keeps it free (style sheet).
const ROOM_VAR = '--timer-room';

function rowHtml(t: RunningTimer): string {
  const label = t.due ? t.msg : t.step || t.title;
  return (
    `<div class="tbrow${t.due ? ' due' : ''}" data-tkey="${esc(t.key)}"><span>${t.due ? '⏰' : '⏱'}</span> ` +
    `<b class="tcount" data-tend="${t.end}" data-tkind="bar">${esc(t.due ? "Time's up" : countdownWords('bar', t.left))}</b> ` +
    `<span class="tbmsg">${esc(label)}</span>` +
    `<button type="button" class="mini" data-tact="extend">+5</button><button type="button" class="mini" data-tact="done">Done</button></div>`
  );
}

/** The bar's markup for the timers that show here, or '' for none. */
export function timerBarHtml(state: AppState, now: number): string {
  if (!timersShowHere()) return '';
  const timers = runningTimers(state, now).slice(0, SHOWN);
  return timers.length === 0 ? '' : `<div class="timerbar" id="${BAR_ID}">${timers.map(rowHtml).join('')}</div>`;
}

let roomWatcher: ResizeObserver | null = null;
let roomNoted = '';

/** Sets the room only when it changes: each change restyles the whole page. */
function noteRoom(value: string): void {
  if (value === roomNoted) return;
  roomNoted = value;
  if (value) document.documentElement.style.setProperty(ROOM_VAR, value);
  else document.documentElement.style.removeProperty(ROOM_VAR);
}

function barResized(entries: readonly ResizeObserverEntry[]): void {
  const entry = entries[entries.length - 1];
  if (!entry) return;
  const box = entry.borderBoxSize?.[0];
  const height = box ? box.blockSize : entry.target.getBoundingClientRect().height;
  noteRoom(`${Math.ceil(height) + GAP_PX}px`);
}

/**
 * The bar sits under the header by the style sheet (the header's height is followed as it
 * changes); its own height is followed the same way, so drawing it never waits for a layout.
 */
function followRoom(bar: HTMLElement | null): void {
  roomWatcher?.disconnect();
  if (!bar) {
    noteRoom('');
    return;
  }
  roomWatcher ??= new ResizeObserver(barResized);
  roomWatcher.observe(bar);
}

/** Draws the bar again (removed with no running timer that shows here). */
export function timerBar(state: () => AppState): void {
  document.getElementById(BAR_ID)?.remove();
  const html = timerBarHtml(state(), clockNow());
  if (!html) {
    followRoom(null);
    return;
  }
  const bar = elementFrom(html);
  document.body.append(bar);
  followRoom(bar);
  for (const button of bar.querySelectorAll<HTMLButtonElement>('[data-tact]')) {
    const key = button.closest<HTMLElement>('[data-tkey]')?.dataset.tkey ?? '';
    button.addEventListener('click', () => {
      button.disabled = true;
      settle(timerAction(state, key, button.dataset.tact ?? ''));
    });
  }
}
