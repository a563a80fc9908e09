import { isRestricted } from '../../authority/device-authority';
import { localDateOf } from '../../dates';
import type { EventData, LogEvent } from '../../log/event';
import type { AppState } from '../../state/app-state';
import { asText, cutText, textOrNull } from '../../state/event-data';

/** Trimmed text items without empty ones and repeats, at most `max`. */
function distinctItems(value: unknown, max: number): string[] {
  if (!Array.isArray(value)) return [];
  const out = new Set<string>();
  for (const item of value) {
    const text = asText(item).trim();
    if (text) out.add(text);
    if (out.size === max) break;
  }
  return [...out];
}

function tagWord(tag: string): string {
  return tag.toLowerCase().replace(/^#/, '').slice(0, 30);
}

function addPicture(state: AppState, data: EventData, ev: LogEvent): void {
  const id = asText(data.id);
  const photo = asText(data.photo);
  if (!id || !photo || state.pics.has(id)) return;
  state.pics.set(id, {
    id,
    photo,
    date: asText(data.date) || localDateOf(ev.at),
    at: ev.at,
    dev: ev.dev,
    by: textOrNull(data.by),
    uids: distinctItems(data.uids, 20),
    pids: distinctItems(data.pids, 20),
    tags: distinctItems(data.tags, 12).map(tagWord),
    note: cutText(data.note, 300),
  });
}

function removePicture(state: AppState, data: EventData, ev: LogEvent): void {
  const id = asText(data.id);
  const pic = state.pics.get(id);
  if (!pic || (pic.dev !== ev.dev && isRestricted(state, ev))) return;
  state.pics.delete(id);
}

export const farmPictureKinds = {
  'pic.add': addPicture,
  'pic.remove': removePicture,
};
