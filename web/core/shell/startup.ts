// What runs when the page document loads: page-wide listeners, then records, terms and services.
import { esc } from '../kit/escape';
import { closeModal, isModalOpen } from '../kit/modal';
import { onTypingLetGo, typingHeld } from '../kit/held-typing';
import { afterPress, watchPresses } from '../kit/after-press';
import { setRender } from '../kit/render-hook';
import { forgetRowsShown } from '../kit/rows-shown';
import { installSoundUnlock } from '../kit/sounds';
import { installTroubleListeners } from '../kit/trouble-log';
import { loadRecords, onChange, skippedLines, writesDone } from '../store/records';
import { toast } from '../kit/toast';
import { isParentMode } from '../authority/parent-mode';
import { APP_VERSION } from '../version';
import { checkDayRollover, rememberToday } from './day-rollover';
import { exportEverything } from './export-everything';
import { appRoot } from './page-shell';
import { haltRendering, render, showingToday } from './render';
import { service } from './service-registry';
import { servicesStarted, startServices, stopServices } from './start-services';
import { termsAgreed, termsStep } from './terms-step';
import { applySafeArea, applyTheme, installColourSchemeListener } from './theme';
import { errorText } from '../error-text';
import { RESTARTED_NOTE, STOPPED_TEXT, takePageRestart } from './page-restart';
import { settle } from '../kit/save';
import { afterNextPaint } from '../kit/after-paint';
import { markLoad } from '../load-marks';

export const DAY_CHECK_EVERY_MS = 60_000;
export const DAY_CHECK_ON_SHOW_MS = 300;

const NOT_FOR_DATA_GO = 'a, button, input, select, label, textarea';

function onDocumentClick(event: MouseEvent): void {
  const target = event.target instanceof Element ? event.target : null;
  if (!target) return;
  if (target.closest('[data-back]')) {
    history.back();
    return;
  }
  const go = target.closest<HTMLElement>('[data-go]');
  if (go && !target.closest(NOT_FOR_DATA_GO)) location.hash = go.dataset.go ?? '';
}

function onImageError(event: Event): void {
  const img = event.target;
  if (!(img instanceof HTMLImageElement)) return;
  const logo = img.closest('.logo');
  if (logo) img.replaceWith(document.createTextNode('B'));
}

/**
 * Set once the start has drawn (or is about to draw) its first page: until then the change that
 * loading the records makes draws nothing, since the start draws the farm itself, once.
 */
let drawOnChange = false;

/** A change came while typing held the page: it is drawn once the person lets go. */
let redrawOwed = false;

/** The page can be drawn again now: records loaded, no dialog open, no typing held. */
function mayRedraw(): boolean {
  return drawOnChange && !isModalOpen() && !typingHeld();
}

function afterChange(): void {
  redrawOwed = drawOnChange && typingHeld();
  if (mayRedraw()) render();
  if (!servicesStarted()) return;
  service('recordThisDevice')?.(APP_VERSION);
  service('nextProblemPopup')?.();
  service('medicalPopup')?.();
}

/**
 * Draws the change held back while a person typed, once they leave the field: after what that field
 * stores has landed (which draws the page itself) and after any click they are making.
 */
function makeUpHeldRedraw(): void {
  if (!redrawOwed) return;
  settle(
    writesDone().then(() =>
      afterPress(() => {
        if (!redrawOwed || !mayRedraw()) return;
        redrawOwed = false;
        render();
      }),
    ),
  );
}

function watchWideSwitch(): void {
  let wasWide = service('isWide')?.();
  window.addEventListener('resize', () => {
    const isWide = service('isWide');
    if (!isWide) return;
    const wide = isWide();
    if (wide === wasWide) return;
    wasWide = wide;
    if (showingToday() && !isModalOpen()) render();
  });
}

function setUpdateGuard(): void {
  service('setUpdateGuard')?.(async (version) => {
    const dialog = service('updateGuardDialog');
    if (!isParentMode() || !dialog) return true;
    return dialog(APP_VERSION, exportEverything)(version);
  });
}

/** Said once at start when the record file had lines that could not be read. */
export function damagedLinesNote(count: number): string {
  return count === 1
    ? '1 damaged line was skipped; your record file was not changed'
    : `${count} damaged lines were skipped; your record file was not changed`;
}

/** The failure page: heading, the error text and what to do; nothing draws over it. */
export function showFailurePage(err: unknown): void {
  haltRendering();
  stopServices();
  closeModal();
  const text = errorText(err);
  appRoot().innerHTML =
    `<main><div class="empty"><h2>Barnlow couldn't open its records</h2><p>${esc(text)}</p>` +
    `<p>Nothing was changed. Close and reopen; if it keeps happening, the record file is in the app's data folder.</p></div></main>`;
}

/** A task's pause, so the window can paint what was just written. */
const paintPause = (): Promise<void> => new Promise((resolve) => setTimeout(resolve, 0));

/**
 * "Loading your records…" in the page's place until the first page is drawn over it; the
 * answer tells it how many records have been read and lets the window show that.
 */
export function showLoading(): (records: number) => Promise<void> {
  appRoot().innerHTML = '<main><div class="empty loading"><h2>Loading your records…</h2><p></p></div></main>';
  const line = appRoot().querySelector('.loading p');
  return (records) => {
    if (line) line.textContent = `${records.toLocaleString('en-US')} ${records === 1 ? 'record' : 'records'} read`;
    return paintPause();
  };
}

/** Marks the frame that shows the first page drawn, once it has been painted. */
function markFirstPaint(): void {
  settle(afterNextPaint().then(() => markLoad('first-paint')));
}

async function startChain(): Promise<void> {
  const restart = takePageRestart();
  try {
    // The page died again and again: the window stops reloading it, and nothing is read.
    if (restart === 'stopped') throw new Error(STOPPED_TEXT);
    await loadRecords(showLoading());
    drawOnChange = true;
    // The farm goes under the terms gate; with the terms agreed, the services' start draws it
    // (a draw before that would be thrown away unseen: a big farm's Today costs seconds).
    const termsWereAgreed = termsAgreed();
    if (!termsWereAgreed) {
      render();
      markLoad('first-draw');
      markFirstPaint();
    }
    await termsStep();
    // Told once the terms gate is passed: under the gate the toast would go by unseen.
    const notes = [
      restart === 'restarted' ? RESTARTED_NOTE : '',
      skippedLines > 0 ? damagedLinesNote(skippedLines) : '',
    ];
    if (notes.some(Boolean)) toast(notes.filter(Boolean).join('\n'));
    startServices();
    markLoad('services-started');
    if (termsWereAgreed) markFirstPaint();
  } catch (err) {
    showFailurePage(err);
  } finally {
    document.documentElement.dataset.ready = '1';
  }
}

/** Starts the pages; the subsystems have registered their pages and services before. */
export function startPages(): void {
  installSoundUnlock();
  installTroubleListeners();
  installColourSchemeListener();
  setRender(render);
  window.addEventListener('hashchange', () => {
    // A new route opens at its top, not at the previous page's scroll (a page that jumps to a part
    // of itself, such as the rules page with a card, does so while drawing), its long lists at their first page.
    window.scrollTo(0, 0);
    forgetRowsShown();
    render();
  });
  document.addEventListener('click', onDocumentClick);
  document.addEventListener('error', onImageError, true);
  onChange(afterChange);
  onTypingLetGo(makeUpHeldRedraw);
  watchPresses();
  watchWideSwitch();
  setUpdateGuard();
  applyTheme();
  setTimeout(applyTheme, 600);
  applySafeArea();
  setTimeout(applySafeArea, 500);
  setTimeout(applySafeArea, 1500);
  window.addEventListener('resize', applySafeArea);
  service('setSyncVersion')?.(APP_VERSION);
  settle(startChain());
  rememberToday();
  setInterval(checkDayRollover, DAY_CHECK_EVERY_MS);
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'visible') setTimeout(checkDayRollover, DAY_CHECK_ON_SHOW_MS);
  });
}
