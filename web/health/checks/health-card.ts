// The animal page's "Health" card: health checks newest first, each with its fix buttons, its
// update thread and pictures, and notes that read like a treatment nobody recorded.
import { shortDate } from '../../core/dates';
import { fixButtons } from '../../core/fixes/fix-buttons';
import { esc } from '../../core/kit/escape';
import { noteThread } from '../../core/kit/notes';
import type { AppState } from '../../core/state/app-state';
import type { HealthEntry } from '../../core/state/types/animals';
import type { Unit } from '../../core/state/unit-types';
import { unrecordedTreatment } from '../rules/treatment-text';
import { trimNoteOffer } from '../trims/trim-notes';
import { healthKindText } from './health-kinds';
import { liveEventId } from './live-event-id';

export const THREAD_SHOWN = 3;
export const NO_CHECKS =
  'No health checks yet. Use these to document injuries, healing and anything you want to keep an eye on - With pictures.';
export const UPDATE_TIP = "Add an update under it (how it's healing, what the vet said...)";

/** The unit's health entries, newest date first (later entries of one day first). */
export function entriesNewestFirst(unit: Unit): HealthEntry[] {
  return unit.health.map((e, i) => ({ e, i }))
    .sort((a, b) => (a.e.date < b.e.date ? 1 : a.e.date > b.e.date ? -1 : b.i - a.i)).map(({ e }) => e);
}

function thumbs(photos: readonly string[]): string {
  if (photos.length === 0) return '';
  return '<div class="thumbs">' + photos.map((id) => `<img class="thumb" data-pic="${esc(id)}" alt="Picture">`).join('') + '</div>';
}

function entryHtml(state: AppState, unit: Unit, e: HealthEntry, today: string): string {
  const eventId = liveEventId(state, 'health', e.hid);
  const match = unrecordedTreatment(state, unit.uid, e.date, e.text);
  return `<div class="hent" data-hid="${esc(e.hid)}"><b>${esc(healthKindText(e.kind))}</b> ` +
    `<span class="muted">${esc(shortDate(e.date, today))}</span> ${eventId ? fixButtons(eventId, state) : ''} ` +
    `<button type="button" class="mini" data-hupd="${esc(e.hid)}" title="${esc(UPDATE_TIP)}">📝 Update</button>` +
    (e.text ? `<p>${esc(e.text)}</p>` : '') + noteThread(e.log ?? [], THREAD_SHOWN) +
    (match
      ? `<p class="warn">💉 This reads like a treatment (${esc(match.product)}) - no treatment is on file for it, so no withdrawal is tracked. ` +
        `<button type="button" class="mini" data-hmake="${esc(e.hid)}">↪ Make it a treatment</button></p>`
      : '') +
    thumbs(e.photos) + '</div>';
}

function noteOffers(state: AppState, unit: Unit, today: string): string {
  return (unit.notes ?? []).map((n) => {
    const match = unrecordedTreatment(state, unit.uid, n.date, n.text);
    if (!match) return '';
    return `<div class="hnote"><b>Note</b> <span class="muted">${esc(shortDate(n.date, today))}</span> ${esc(n.text)}` +
      `<p class="warn">💉 This reads like a treatment (${esc(match.product)}) - no treatment is on file for it. ` +
      `<button type="button" class="mini" data-nmake="${esc(n.id)}">↪ Make it a treatment</button></p></div>`;
  }).join('');
}

export function healthCard(state: AppState, unit: Unit, today: string): string {
  const entries = entriesNewestFirst(unit);
  return '<section class="card" id="healthCard"><h3>Health ' +
    '<button type="button" class="mini" id="aHealth2">+ Health check</button></h3>' +
    (entries.length ? entries.map((e) => entryHtml(state, unit, e, today)).join('') : `<p class="muted">${esc(NO_CHECKS)}</p>`) +
    noteOffers(state, unit, today) + trimNoteOffer(state, unit, today) + '</section>';
}
