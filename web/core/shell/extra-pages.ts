// The pages the shell draws itself: Help, the rules page and the placeholder of a page not built.
import { esc } from '../kit/escape';
import { $, $$ } from '../kit/dom';
import { tameManual } from '../kit/manual';
import { localDateOf, shortDate } from '../dates';
import { appState } from '../store/records';
import { openWebLink } from '../store/files';
import { appRoot, pageShell } from './page-shell';
import { troubleLog } from '../kit/trouble-log';
import { errorText } from '../error-text';
import { service } from './service-registry';
import { DRAW_FAILED_TEXT } from './draw-failed';
import { settle } from '../kit/save';

/** The manual in a frame, at a section when one is given. */
export function helpPage(section?: string): void {
  const src = 'manual/index.html' + (section ? '#' + encodeURIComponent(section) : '');
  // A redraw of the same page (a save, a sync, a timed job) keeps the frame: drawn anew, the manual
  // would load again at the top of its section and lose the reader's place.
  if ($<HTMLIFrameElement>('main iframe.helpframe')?.getAttribute('src') === src) return;
  pageShell(`<iframe class="helpframe" src="${esc(src)}" title="Barnlow user manual"></iframe>`, 'help');
  const frame = $<HTMLIFrameElement>('iframe.helpframe');
  if (frame) {
    tameManual(frame, () => {
      location.hash = '#/today';
    });
  }
}

/** A page whose drawing failed: a plain note in its own frame and a trouble line; the program goes on. */
export function pageFailed(label: string, key: string, err: unknown): void {
  troubleLog(`page ${key} couldn't be drawn: ${errorText(err)}`);
  const note = `<div class="empty"><h2>${esc(label)}</h2><p>${esc(DRAW_FAILED_TEXT)}</p></div>`;
  try {
    pageShell(note, key);
  } catch {
    appRoot().innerHTML = `<main>${note}</main>`;
  }
}

/** A page whose subsystem is not in this build: its name, plainly. */
export function placeholderPage(label: string, key: string, extraClass = ''): void {
  pageShell(`<div class="empty${extraClass ? ' ' + esc(extraClass) : ''}"><h2>${esc(label)}</h2><p>This page is not in this build yet.</p></div>`, key);
}

/** "Agreed by <by> on <date>." for the last three agreements of the current terms version. */
export function termsNote(version: number): string {
  return (appState.terms ?? [])
    .filter((t) => t.v === version)
    .slice(-3)
    .map((t) => `Agreed by ${t.by} on ${shortDate(localDateOf(t.at))}.`)
    .join(' ');
}

/** The rules page under the key settings; with a card id, that card is scrolled to the top. */
export function rulesRoute(card?: string): void {
  const rulesPage = service('rulesPage');
  if (!rulesPage) {
    placeholderPage('Rules & sources', 'settings');
    return;
  }
  pageShell(rulesPage(termsNote(service('TERMS_VERSION') ?? 0)), 'settings');
  for (const link of $$<HTMLAnchorElement>('main a[data-ext]')) {
    link.addEventListener('click', (event) => {
      event.preventDefault();
      settle(openWebLink(link.getAttribute('href') ?? ''));
    });
  }
  if (card) document.getElementById(`r-${card}`)?.scrollIntoView({ block: 'start' });
}
