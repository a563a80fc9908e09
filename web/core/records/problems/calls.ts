import { isParentDevice } from '../../authority/device-authority';
import type { EventData, LogEvent } from '../../log/event';
import type { AppState } from '../../state/app-state';
import { asText, cutText, textOrNull } from '../../state/event-data';

function callOut(state: AppState, data: EventData, ev: LogEvent): void {
  const id = asText(data.id);
  if (!id || state.calls.has(id)) return;
  state.calls.set(id, {
    id,
    uid: textOrNull(data.uid),
    role: asText(data.role),
    name: cutText(data.name, 120),
    number: cutText(data.number, 40),
    at: ev.at,
    dev: ev.dev,
    note: null,
  });
}

function noteCall(state: AppState, data: EventData, ev: LogEvent): void {
  const call = state.calls.get(asText(data.id));
  if (!call || (call.dev !== ev.dev && !isParentDevice(state, ev.dev))) return;
  const made = data.made !== false;
  call.note = {
    made,
    why: cutText(data.why, 60),
    text: cutText(data.text, 1000),
    appt: made ? textOrNull(data.appt) : null,
    apptTime: cutText(data.apptTime, 10),
    discarded: Boolean(data.discarded),
    at: ev.at,
    dev: ev.dev,
  };
}

export const callKinds = {
  'call.out': callOut,
  'call.note': noteCall,
};
