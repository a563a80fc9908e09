// A unit's status, its processing record and its removal mark.
import type { EventData, LogEvent } from '../../log/event';
import type { AppState } from '../../state/app-state';
import { asText, cutText, isRecord, positiveOrNull, textOrNull } from '../../state/event-data';
import type { ProcessingRecord } from '../../state/types/animals';
import { recordMaker } from '../../log/new-record';
import type { KindTable } from '../kind-table';
import { unitOf } from './unit-records';

function processingRecord(proc: Record<string, unknown>): ProcessingRecord {
  return {
    where: proc.where === 'processor' ? 'processor' : 'farm',
    who: cutText(proc.who, 80),
    liveKg: positiveOrNull(proc.liveKg),
    hangKg: positiveOrNull(proc.hangKg),
    pkgKg: positiveOrNull(proc.pkgKg),
    hours: positiveOrNull(proc.hours),
    fee: positiveOrNull(proc.fee),
    note: cutText(proc.note, 300),
  };
}

function setStatus(state: AppState, data: EventData, ev: LogEvent): void {
  const unit = unitOf(state, data);
  const status = asText(data.status);
  if (!unit || status === '') return;
  if (unit.status === 'died' && status !== 'died' && status !== 'active') {
    unit.notes.push({ date: asText(data.date), text: `(${status} recorded after death: ${asText(data.reason)})`, id: ev.id });
    return;
  }
  unit.status = status;
  unit.statusDate = textOrNull(data.date);
  unit.statusReason = asText(data.reason);
  unit.statusNote = asText(data.note);
  unit.proc = status === 'butchered' && isRecord(data.proc) ? processingRecord(data.proc) : null;
}

function removeUnit(state: AppState, data: EventData, ev: LogEvent): void {
  const unit = unitOf(state, data);
  if (unit) unit.removedAt = data.restore ? null : ev.at;
}

/** A unit's new status, with its date, reason and note. */
export const unitStatus = recordMaker<{ uid: string; status: string; date: string; reason: string; note: string; proc?: EventData }>('unit.status');

/** A record hidden as entered by mistake, or put back (`restore`). */
export const unitRemove = recordMaker<{ uid: string; restore: boolean }>('unit.remove');

export const unitStatusKinds: KindTable = {
  'unit.status': setStatus,
  'unit.remove': removeUnit,
};
