import { recordMaker } from '../../log/new-record';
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

/** One of the farm's own chore texts put into the library. */
export const choreLibAdd = recordMaker<{ id: string; cat: string; freq: string; title: string }>('chorelib.add');

/** One of the farm's own chore texts taken out of the library. */
export const choreLibRemove = recordMaker<{ id: string }>('chorelib.remove');
