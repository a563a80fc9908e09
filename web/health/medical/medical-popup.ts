// The parent's pop-up of helpers' medical entries, the home screen's line with its "Review", and
// the ids put off with "Later" for this run of the pages.
import { isParentMode } from '../../core/authority/parent-mode';
import { localToday } from '../../core/dates';
import { $ } from '../../core/kit/dom';
import { esc } from '../../core/kit/escape';
import { isModalOpen } from '../../core/kit/modal';
import { toast } from '../../core/kit/toast';
import type { LogEvent } from '../../core/log/event';
import { medAck } from '../../core/records/health/treatments';
import type { AppState } from '../../core/state/app-state';
import { fillPictures } from '../../core/store/fill-pictures';
import { appendEvents, appState } from '../../core/store/records';
import { helperMedicalEntries } from './medical-entries';
import { medicalRow } from './medical-row';

export const POPUP_ROWS = 12;
export const SETTINGS_LINK = '#/settings/alerts';

/** Entries shown and put off during this run of the pages; never stored. */
export const shownMedicalIds = new Set<string>();

export function medicalPopupMarkup(state: AppState, entries: readonly LogEvent[], today?: string): string {
  const n = entries.length;
  const shown = entries.slice(0, POPUP_ROWS);
  return '<div class="probpop medpop" role="alertdialog"><div class="mbox">' +
    `<h2>${n === 1 ? '🩺 Medical entry from a helper' : '🩺 Medical entries from a helper'}</h2>` +
    '<p class="muted">Recorded on a helper\'s phone - please look it over.</p>' +
    `<ul class="medlist">${shown.map((ev) => medicalRow(state, ev, today)).join('')}</ul>` +
    (n > POPUP_ROWS ? `<p class="muted">…and ${n - POPUP_ROWS} more</p>` : '') +
    `<p class="muted">Turn these pop-ups off in <a href="${SETTINGS_LINK}" data-mp="settings">Settings</a>.</p>` +
    '<div class="mfoot">' +
    `<button type="button" class="btn" data-mp="ack">✓ Seen - acknowledge${n > 1 ? ` all ${Math.min(POPUP_ROWS, n)}` : ''}</button>` +
    '<button type="button" class="btn ghost" data-mp="later">Later</button></div></div></div>';
}

function popupOpen(): boolean {
  return document.querySelector('.medpop') !== null;
}

function problemPopupShown(): boolean {
  return document.querySelector('.probpop:not(.medpop)') !== null;
}

/** Shows the pop-up when there is something to show; unforced, it waits for dialogs and problem pop-ups. */
export function medicalPopup(forced = false): void {
  const state = appState;
  if (!isParentMode(state) || popupOpen()) return;
  if (!forced && (isModalOpen() || problemPopupShown())) return;
  const entries = helperMedicalEntries(state).filter((ev) => forced || !shownMedicalIds.has(ev.id));
  if (entries.length === 0) return;
  const layer = document.createElement('div');
  layer.innerHTML = medicalPopupMarkup(state, entries, localToday());
  const pop = layer.firstElementChild as HTMLElement;
  document.body.append(pop);
  fillPictures(pop, { dropMissing: true });
  const putOff = (): void => {
    for (const ev of entries) shownMedicalIds.add(ev.id);
    pop.remove();
  };
  $('[data-mp="later"]', pop)?.addEventListener('click', putOff);
  $('[data-mp="settings"]', pop)?.addEventListener('click', putOff);
  $('[data-mp="ack"]', pop)?.addEventListener('click', async () => {
    pop.remove();
    await appendEvents(medAck({ ids: entries.slice(0, POPUP_ROWS).map((ev) => ev.id) }));
    toast('Acknowledged');
  });
}

/** The home screen's line, or "" (parent mode only). */
export function medicalPreview(state: AppState = appState): string {
  if (!isParentMode(state)) return '';
  const n = helperMedicalEntries(state).length;
  if (n === 0) return '';
  return `<div class="medprev"><b>🩺 Medical entries from helpers</b> <span class="muted">${n} to acknowledge</span> ` +
    '<button type="button" class="mini" data-medreview="1">Review</button></div>';
}

export function wireMedicalPreview(root: ParentNode): void {
  $('[data-medreview]', root)?.addEventListener('click', () => {
    shownMedicalIds.clear();
    medicalPopup(true);
  });
}
