import type { EventData, LogEvent } from '../log/event';
import type { AppState } from '../state/app-state';
import { asText, copyData, cutText, isRecord, textOrNull } from '../state/event-data';
import type { ChangeRequest } from '../state/types/devices';
import type { KindTable } from './kind-table';
import { recordMaker } from '../log/new-record';

function requestChange(state: AppState, data: EventData, ev: LogEvent): void {
  const rid = data.rid;
  const target = asText(data.target);
  if (typeof rid !== 'string' || rid === '' || state.changeReqs.has(rid) || target === '') return;
  const request: ChangeRequest = {
    rid,
    at: ev.at,
    dev: ev.dev,
    by: textOrNull(data.by),
    target,
    what: data.what === 'remove' || data.what === 'add' ? data.what : 'edit',
    kind: asText(data.kind),
    data: isRecord(data.data) ? copyData(data.data) : null,
    label: cutText(data.label, 200),
    status: 'waiting',
    decided: null,
  };
  state.changeReqs.set(rid, request);
}

function decideChange(state: AppState, data: EventData, ev: LogEvent): void {
  const request = typeof data.rid === 'string' ? state.changeReqs.get(data.rid) : undefined;
  if (!request || request.status !== 'waiting') return;
  request.status = data.ok === true ? 'ok' : 'no';
  request.decided = { at: ev.at, reason: cutText(data.reason, 300) };
}

export interface ChangeRequestData {
  rid: string;
  target: string;
  what: 'edit' | 'remove' | 'add';
  kind: string;
  data: EventData | null;
  label: string;
  by: string | null;
}

export const changeReq = recordMaker<ChangeRequestData>('change.req');
export const changeDecide = recordMaker<{ rid: string; ok: boolean; reason?: string }>('change.decide');

/** Reducer cases of change requests, by which a helper device asks a parent to change a record. */
export const changeRequestKinds: KindTable = {
  'change.req': requestChange,
  'change.decide': decideChange,
};
