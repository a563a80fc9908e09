// A parent's pop-up for a problem reported on another device: its photo (waiting for it to arrive),
// who, what and where, an alarm for "Need help now", and "I've got it". It lies above any dialog
// being typed in, which is still there when it closes.
import { isParentMode } from '../../core/authority/parent-mode';
import { localDateOf, localToday, shortDate, stampClock } from '../../core/dates';
import { $ } from '../../core/kit/dom';
import { esc } from '../../core/kit/escape';
import { personName } from '../../core/kit/notes';
import { chime, repeatAlarm } from '../../core/kit/sounds';
import { unitName } from '../../core/queries/units';
import type { AppState } from '../../core/state/app-state';
import type { Problem } from '../../core/state/types/problems';
import { lookAgainForPicture, pictureUrl } from '../../core/store/pictures';
import { appState, deviceId } from '../../core/store/records';
import { openProblems, problemStatusText } from './open-problems';
import { ackProblem } from './problem-actions';
import { problemKind } from './problem-kinds';
import { problemNoteLog } from './problem-notes';
import { markProblemSeen, seenProblems } from './seen-problems';
import { syncSoon } from './sync-run';
import { settle } from '../../core/kit/save';

export const PHOTO_POLL_MS = 3_000;
export const PHOTO_POLL_TRIES = 60;
export const NEXT_POPUP_MS = 300;

let showing = false;

export function problemPopupShowing(): boolean {
  return showing;
}

/** The next problem to pop up on this device, or null. */
export function nextPopupProblem(state: AppState, parent: boolean, device: string, seen: readonly string[]): Problem | null {
  if (!parent) return null;
  const skip = new Set(seen);
  return openProblems(state).find((p) => !p.ack && !skip.has(p.id) && p.dev !== device) ?? null;
}

export function nextProblemPopup(): void {
  if (showing) return;
  const p = nextPopupProblem(appState, isParentMode(appState), deviceId(), seenProblems());
  if (p) problemPopup(p, false);
}

function popupMarkup(state: AppState, p: Problem, viewing: boolean, today: string): string {
  const kind = problemKind(p.kind);
  const unit = p.uid ? state.units.get(p.uid) : undefined;
  const machine = p.eid ? state.equip.get(p.eid) : undefined;
  const day = localDateOf(p.at);
  const facts = [unit ? `🐾 ${unitName(unit)}` : '', machine ? `🔧 ${machine.name}` : '', p.where ? `📍 ${p.where}` : '', p.note].filter(Boolean);
  return `<div class="probpop u-${esc(p.urgency)}" role="alertdialog"><div class="mbox">` +
    `<h2>${esc(`${kind.icon} ${kind.label}`)}${p.urgency === 'now' ? ' - NEED HELP NOW' : ''}</h2>` +
    `<div class="ppic"><p class="muted">📷 The photo is on its way - It shows here as soon as it arrives.</p></div>` +
    `<p>${esc(`${personName(p.by)} · ${stampClock(p.at)} ${day === today ? 'today' : shortDate(day, today)}`)}</p>` +
    facts.map((f) => `<p>${esc(f)}</p>`).join('') + problemNoteLog(p, 3) +
    `<p class="small muted">${esc(problemStatusText(state, p))}</p><div class="mfoot">` +
    (!p.ack ? `<button type="button" class="btn" data-pp="ack">👍 I've got it</button>` : '') +
    `<button type="button" class="btn ghost" data-pp="close">${viewing ? 'Close' : 'Later'}</button></div></div></div>`;
}

export function problemPopup(p: Problem, viewing: boolean): void {
  showing = true;
  const layer = document.createElement('div');
  layer.innerHTML = popupMarkup(appState, p, viewing, localToday());
  const pop = layer.firstElementChild as HTMLElement;
  document.body.append(pop);
  let stopSound: () => void = () => {};
  if (!viewing) {
    if (p.urgency === 'now') stopSound = repeatAlarm();
    else chime();
  }
  let poll: ReturnType<typeof setInterval> | undefined;
  const showPhoto = async (): Promise<boolean> => {
    if (p.photo) lookAgainForPicture(p.photo);
    const url = p.photo ? await pictureUrl(p.photo) : null;
    if (!url || !pop.isConnected) return false;
    const box = $<HTMLElement>('.ppic', pop);
    if (box) box.innerHTML = `<img src="${esc(url)}" alt="Photo of the problem">`;
    return true;
  };
  /** Closes the pop-up; the next one waits until `answered` (the answer's write) is done, or it would show this problem again. */
  const close = (answered: Promise<unknown> = Promise.resolve()): void => {
    stopSound();
    if (poll !== undefined) clearInterval(poll);
    pop.remove();
    settle(answered.finally(() => {
      showing = false;
      setTimeout(nextProblemPopup, NEXT_POPUP_MS);
    }));
  };
  settle(showPhoto().then((shown) => {
    if (shown || !pop.isConnected) return;
    let tries = 0;
    poll = setInterval(() => {
      tries++;
      if (tries % 3 === 1) syncSoon();
      settle(showPhoto().then((found) => {
        if ((found || tries >= PHOTO_POLL_TRIES) && poll !== undefined) clearInterval(poll);
      }));
    }, PHOTO_POLL_MS);
  }));
  $('[data-pp="ack"]', pop)?.addEventListener('click', () => {
    close(ackProblem(p.id));
  });
  $('[data-pp="close"]', pop)?.addEventListener('click', () => {
    markProblemSeen(p.id);
    close();
  });
}
