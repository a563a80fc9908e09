import type { EventData, LogEvent } from '../../log/event';
import type { AppState } from '../../state/app-state';
import { asText, cutText, textOrNull } from '../../state/event-data';
import type { PhotoSubmission } from '../../state/types/pictures';
import { notePicture } from './picture-refs';

function submitPhoto(state: AppState, data: EventData, ev: LogEvent): void {
  const id = asText(data.id);
  const photo = asText(data.photo);
  if (!id || !photo || state.photoSubs.has(id)) return;
  const sub: PhotoSubmission = {
    id,
    at: ev.at,
    dev: ev.dev,
    by: textOrNull(data.by),
    uid: textOrNull(data.uid),
    kind: data.kind === 'official' ? 'official' : 'tag',
    photo,
    tag: cutText(data.tag, 60),
    note: cutText(data.note, 500),
    status: 'waiting',
  };
  if (data.ear === 'L' || data.ear === 'R') sub.ear = data.ear;
  state.photoSubs.set(id, sub);
  notePicture(state, photo, 'photoSub', id);
}

function reviewPhoto(state: AppState, data: EventData, ev: LogEvent): void {
  const sub = state.photoSubs.get(asText(data.id));
  if (!sub) return;
  sub.status = data.ok === true ? 'approved' : 'declined';
  sub.decided = {
    at: ev.at,
    by: textOrNull(data.by),
    dev: ev.dev,
    as: asText(data.as),
    reason: cutText(data.reason, 300),
    uid: textOrNull(data.uid) ?? sub.uid,
  };
}

export const submissionKinds = {
  'photo.submit': submitPhoto,
  'photo.review': reviewPhoto,
};
