// One helper's medical entry as a row of the pop-up: the animal, the line, who and when, pictures.
import { localDateOf, shortDate, stampClock } from '../../core/dates';
import { esc } from '../../core/kit/escape';
import type { LogEvent } from '../../core/log/event';
import { unitName } from '../../core/queries/units';
import type { AppState } from '../../core/state/app-state';
import { asText } from '../../core/state/event-data';
import { medicalText } from './medical-text';

/** The animal the entry is for: its uid, else a task key's first part that names a unit; "Farm" when none. */
export function entryAnimalName(state: AppState, ev: LogEvent): string {
  const d = ev.data;
  const uids = Array.isArray(d.uids) ? d.uids.map(asText) : [];
  const keyParts = asText(d.key).split('|');
  const uid = asText(d.uid) || uids[0] || keyParts.find((part) => state.units.has(part)) || '';
  const unit = uid ? state.units.get(uid) : undefined;
  return unit ? unitName(unit) : 'Farm';
}

/** The person (from the entry, else the writing device's) and the device's name; "a helper phone" without either. */
export function medicalWho(state: AppState, ev: LogEvent): string {
  const device = state.devices.get(ev.dev);
  const pid = asText(ev.data.by) || device?.pid || '';
  const person = pid ? state.people.get(pid)?.name ?? '' : '';
  const parts = [person, device?.name ?? ''].filter(Boolean);
  return parts.length ? parts.join(' · ') : 'a helper phone';
}

/** "Dec 3 4:05 PM": the local day and time of the stamp (the stored stamp is UTC, so its own date can be the next day). */
export function medicalWhen(stamp: string, today?: string): string {
  return `${shortDate(localDateOf(stamp), today)} ${stampClock(stamp)}`;
}

export function medicalRow(state: AppState, ev: LogEvent, today?: string): string {
  const photos = ev.kind === 'health' && Array.isArray(ev.data.photos) ? ev.data.photos.map(asText) : [];
  return `<li class="medi"><b>${esc(entryAnimalName(state, ev))}</b> - ${esc(medicalText(ev))}` +
    `<br><small class="muted">${esc(medicalWho(state, ev))} · ${esc(medicalWhen(ev.at, today))}</small>` +
    (photos.length ? '<div class="thumbs">' + photos.map((id) => `<img class="thumb" data-pic="${esc(id)}" alt="Picture">`).join('') + '</div>' : '') +
    '</li>';
}
