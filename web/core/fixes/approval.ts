// What a parent device writes when it approves a change request. The request
// comes from a helper, so only the target's own kind is written for an edit,
// with the target's record ids, and an addition is only ever a new money entry.
import type { EventData, LogEvent } from '../log/event';
import { VOIDABLE_KINDS } from '../log/voidable-kinds';
import type { AppState } from '../state/app-state';
import { copyData, idOf, isRecord } from '../state/event-data';
import type { ChangeRequest } from '../state/types/devices';
import { findEvent } from './fix-targets';
import { recordOf, type NewRecord } from '../log/new-record';
import { recVoid } from '../log/void-records';
import { moneySet } from '../records/money/money-entries';
import { changeDecide } from '../records/change-requests';
import { fixFields } from './fix-words';


export type Approval =
  | { ok: true; events: NewRecord[] }
  | { ok: false; why: 'gone' | 'refused' };

/** Fields that name the record an event belongs to; an edit keeps the target's. */
const RECORD_ID_FIELDS = ['tid', 'bid', 'hid', 'id', 'fid', 'key', 'mid', 'cid', 'rid', 'birthId', 'eid', 'gid'] as const;

function targetIds(target: LogEvent, proposed: EventData): EventData {
  const data = copyData(proposed);
  for (const key of RECORD_ID_FIELDS) {
    if (key in target.data) data[key] = copyData(target.data[key]);
    else delete data[key];
  }
  // A dated entry's cost entry travels in its inner record.
  if (target.kind === 'dated') data.d = copyData(target.data.d);
  // Entries whose fix form offers no animal stay on the target's.
  if (!fixFields(target.kind)?.some((f) => f.type === 'unit')) {
    for (const key of ['uid', 'uids'] as const) {
      if (key in target.data) data[key] = copyData(target.data[key]);
      else delete data[key];
    }
  }
  return data;
}

function approveAddition(state: AppState, req: ChangeRequest): Approval {
  const data = req.data;
  const mid = isRecord(data) ? idOf(data.mid) : null;
  if (req.kind !== 'money.set' || !isRecord(data) || mid === null || req.target !== `add:${mid}`
    || state.money.has(mid) || data.removed) {
    return { ok: false, why: 'refused' };
  }
  return { ok: true, events: [recordOf('money.set', copyData(data))] };
}

function approveChange(state: AppState, req: ChangeRequest): Approval {
  const target = findEvent(req.target, state);
  if (!target || state.voided.has(target.id)) return { ok: false, why: 'gone' };
  if (!VOIDABLE_KINDS.has(target.kind)) return { ok: false, why: 'refused' };
  const voidIt = recVoid({ id: target.id });
  if (req.what === 'remove') return { ok: true, events: [voidIt] };
  // Only kinds a fix form edits can be changed: the rest are only taken back.
  if (!isRecord(req.data) || (fixFields(target.kind) === null && target.kind !== 'breed')) return { ok: false, why: 'refused' };
  const data = targetIds(target, req.data);
  if (target.kind === 'breed') return { ok: true, events: [recordOf('breed.edit', data)] };
  return { ok: true, events: [voidIt, recordOf(target.kind, data)] };
}

/** The events that approving the request writes (the decision last), or why it can't be approved. */
export function approvalEvents(state: AppState, req: ChangeRequest): Approval {
  if (req.status !== 'waiting') return { ok: false, why: 'refused' };
  const approval = req.what === 'add' ? approveAddition(state, req) : approveChange(state, req);
  if (!approval.ok) return approval;
  return { ok: true, events: [...approval.events, changeDecide({ rid: req.rid, ok: true })] };
}
