import { recordMaker } from '../../log/new-record';
import { isRestricted, ownWithin24h } from '../../authority/device-authority';
import type { EventData, LogEvent } from '../../log/event';
import type { AppState } from '../../state/app-state';
import { asText, cutText, isEmptyValue, isGiven, textOrNull, toNumber } from '../../state/event-data';
import type { GrassCheck } from '../../state/types/pastures';
import { notePicture } from '../pictures/picture-refs';
import { cleanPlacePath } from './place-path';

function heightOrNull(value: unknown): number | null {
  const n = toNumber(value);
  return !isEmptyValue(value) && n >= 0 ? n : null;
}

function setGrassCheck(state: AppState, data: EventData, ev: LogEvent): void {
  const id = asText(data.id);
  if (!id) return;
  const stored = state.grassChecks.get(id);
  if (stored && isRestricted(state, ev) && !ownWithin24h(stored.dev, stored.at, ev)) return;
  if (data.removed) {
    state.grassChecks.delete(id);
    return;
  }
  const loc = isGiven(data, 'loc') ? cleanPlacePath(data.loc) : (stored?.loc ?? '');
  const date = isGiven(data, 'date') ? asText(data.date) : (stored?.date ?? '');
  if (!loc || !date) return;
  const check: GrassCheck = {
    id,
    loc,
    date,
    cm: isGiven(data, 'cm') ? heightOrNull(data.cm) : (stored?.cm ?? null),
    cond: isGiven(data, 'cond') ? cutText(data.cond, 40) : (stored?.cond ?? ''),
    photo: isGiven(data, 'photo') ? textOrNull(data.photo) : (stored?.photo ?? null),
    note: isGiven(data, 'note') ? cutText(data.note, 1000) : (stored?.note ?? ''),
    by: isGiven(data, 'by') ? textOrNull(data.by) : (stored?.by ?? null),
    at: stored?.at ?? ev.at,
    dev: stored?.dev ?? ev.dev,
  };
  state.grassChecks.set(id, check);
  notePicture(state, check.photo, 'grassCheck', id);
}

export const grassCheckKinds = {
  'grass.check': setGrassCheck,
};

export interface GrassCheckData {
  id: string;
  loc?: string;
  date?: string;
  cm?: number | null;
  cond?: string;
  photo?: string | null;
  note?: string;
  by?: string | null;
  removed?: true;
}
export const grassCheck = recordMaker<GrassCheckData>('grass.check');
