import type { EventData } from '../../log/event';
import type { AppState } from '../../state/app-state';
import { asText, cutText } from '../../state/event-data';

function addTemplate(state: AppState, data: EventData): void {
  const id = asText(data.id);
  const title = cutText(data.title, 200);
  if (!title || state.choreLib.some((item) => item.id === id)) return;
  state.choreLib.push({ id, cat: asText(data.cat), freq: asText(data.freq), title });
}

function removeTemplate(state: AppState, data: EventData): void {
  const id = asText(data.id);
  state.choreLib = state.choreLib.filter((item) => item.id !== id);
}

export const libraryKinds = {
  'chorelib.add': addTemplate,
  'chorelib.remove': removeTemplate,
};
