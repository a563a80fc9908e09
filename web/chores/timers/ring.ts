// The ring: a layer of its own over any open dialog (a form being typed in stays as it is), with
// the repeating alarm and, in the desktop host, a desktop notification.
import { isDesktop } from '../../core/bridge';
import { elementFrom } from '../../core/kit/dom';
import { esc } from '../../core/kit/escape';
import { repeatAlarm } from '../../core/kit/sounds';
import type { AppState } from '../../core/state/app-state';
import type { RunningTimer } from './running';
import { extendTimer, timerDone } from './timer-actions';
import { settle } from '../../core/kit/save';

const RING_ID = 'timerRing';
let stopSound: (() => void) | null = null;
let ringKey: string | null = null;

export function silence(): void {
  stopSound?.();
  stopSound = null;
}

/** Sound off and the ring layer gone. */
export function closeRing(): void {
  silence();
  document.getElementById(RING_ID)?.remove();
  ringKey = null;
}

export function ringIsUp(): boolean {
  return document.getElementById(RING_ID) !== null;
}

/** The key of the timer the ring shows, while it is up. */
export function ringingKey(): string | null {
  return ringIsUp() ? ringKey : null;
}

function desktopNotice(title: string, body: string): void {
  if (!isDesktop) return;
  try {
    const Notice = (globalThis as { Notification?: new (title: string, options: { body: string }) => unknown }).Notification;
    if (Notice) new Notice(title, { body });
  } catch {
    // a desktop without notifications: the ring on the page is enough
  }
}

export function ringOverlay(state: AppState, timer: RunningTimer): void {
  silence();
  document.getElementById(RING_ID)?.remove();
  stopSound = repeatAlarm();
  ringKey = timer.key;
  const starter = timer.by ? state.people.get(timer.by)?.name : undefined;
  const layer = elementFrom(
    `<div class="ringlayer" id="${RING_ID}" role="alertdialog"><div class="mbox ringbox"><h2>${esc(`⏰ ${timer.msg}`)}</h2>` +
      `<p>${esc(timer.title)}${starter ? esc(` · started by ${starter}`) : ''}</p><div class="mfoot">` +
      `<button type="button" class="btn" data-ring="done">✓ Done</button>` +
      `<button type="button" class="btn ghost" data-ring="extend">+5 min</button>` +
      `<button type="button" class="btn ghost" data-ring="hide">Hide</button></div></div></div>`,
  );
  document.body.append(layer);
  layer.querySelector('[data-ring="done"]')?.addEventListener('click', () => {
    closeRing();
    settle(timerDone(timer));
  });
  layer.querySelector('[data-ring="extend"]')?.addEventListener('click', () => {
    closeRing();
    settle(extendTimer(timer));
  });
  layer.querySelector('[data-ring="hide"]')?.addEventListener('click', () => closeRing());
  desktopNotice(`⏰ ${timer.msg}`, timer.title);
}
