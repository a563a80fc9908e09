// The fix buttons of one entry in a history list.
import { editTimeLeft, formatTimeLeft, isParentDevice } from '../authority/device-authority';
import { isParentMode } from '../authority/parent-mode';
import { esc } from '../kit/escape';
import type { LogEvent } from '../log/event';
import type { AppState } from '../state/app-state';
import { idOf, isRecord } from '../state/event-data';
import { appState, deviceId } from '../store/records';
import { findEvent } from './fix-targets';
import { canFix, hasWaitingRequest } from './fix-mode';
import { fixFields, undoText } from './fix-words';

/** How long the phone that made the entry may still fix it, for this device to read. */
export function fixWindowNote(ev: LogEvent, state: AppState = appState): string {
  if (isParentDevice(state, ev.dev)) return '';
  const left = editTimeLeft(ev.at);
  const cls = left > 0 ? 'fixleft' : 'fixleft shut';
  if (isParentMode(state)) {
    const text = left > 0 ? `phone fix closes in ${formatTimeLeft(left)}` : '🔒 phone fix closed';
    return `<small class="${cls}" title="The helper phone that made it can fix it for 24 hours after it was logged">${esc(text)}</small>`;
  }
  if (ev.dev === deviceId()) {
    const text = left > 0 ? `${formatTimeLeft(left)} left to fix` : '🔒 a parent approves changes';
    return `<small class="${cls}" title="You can fix your own entries for 24 hours; after that a parent approves changes">${esc(text)}</small>`;
  }
  return '';
}

function button(action: string, id: string, label: string, title: string, danger = false): string {
  return `<button type="button" class="mini${danger ? ' danger' : ''}" data-fix="${action}" data-id="${esc(id)}" ` +
    `title="${esc(title)}">${esc(label)}</button>`;
}

function onlyMovesPlace(ev: LogEvent): boolean {
  const fields = ev.data.fields;
  return !isRecord(fields) || Object.keys(fields).every((k) => k === 'location');
}

/** The entry's action buttons, or "" when it has none. */
export function fixActions(ev: LogEvent, state: AppState = appState): string {
  const buttons: string[] = [];
  const undo = undoText(ev.kind);
  if (ev.kind === 'breed') {
    buttons.push(button('bedit', ev.id, 'Edit', 'Correct this breeding'));
    const bid = idOf(ev.data.bid);
    const breeding = bid === null ? undefined : state.breedings.get(bid);
    if (breeding?.outcome !== 'delivered') buttons.push(button('del', ev.id, '✕', 'Remove - entered by mistake', true));
  } else if (ev.kind === 'unit.edit' && !onlyMovesPlace(ev)) {
    return '';
  } else if (undo) {
    buttons.push(button('del', ev.id, undo.button, 'Entered by mistake? Take it back'));
  } else {
    if (fixFields(ev.kind)) buttons.push(button('edit', ev.id, 'Edit', 'Fix it - the date, the details or which animal it was for'));
    buttons.push(button('del', ev.id, '✕', 'Remove it (entered by mistake)', true));
  }
  return `<span class="fixb">${buttons.join('')}</span>`;
}

/** The fix buttons of the entry with this event id ("" when there are none). */
export function fixButtons(eventId: string, state: AppState = appState): string {
  const ev = findEvent(eventId, state);
  if (!ev) return '';
  if (ev.kind === 'birth') {
    const birthId = idOf(ev.data.birthId);
    if (!isParentMode(state) || birthId === null || !state.births.has(birthId)) return '';
    return `<span class="fixb"><button type="button" class="mini" data-fix="bthedit" data-id="${esc(ev.id)}" ` +
      `title="Correct this birth record (parent devices)">Edit</button></span>`;
  }
  if (!canFix(ev, state)) return '';
  if (hasWaitingRequest(ev.id, state)) {
    return `<span class="fixb muted" title="Waiting for a parent to approve your change">⏳ waiting for a parent</span>`;
  }
  const note = fixWindowNote(ev, state);
  const actions = fixActions(ev, state);
  if (!actions) return note;
  return `<span class="fixfull">${note}${actions}</span>` +
    `<button type="button" class="mini fixm" data-fixmenu="${esc(ev.id)}" title="Fix or remove this entry" ` +
    `aria-label="Fix or remove this entry">✎</button>`;
}
