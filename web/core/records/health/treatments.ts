// Treatments (each edit kept as an earlier version), answered withdrawal
// questions and parents' acknowledgements of helpers' medical entries.
import type { EventData } from '../../log/event';
import { recordMaker } from '../../log/new-record';
import type { AppState } from '../../state/app-state';
import { asText, copyData, idOf } from '../../state/event-data';
import type { Treatment, TreatmentVersion } from '../../state/types/health';
import type { KindTable } from '../kind-table';
import { appendById, positionById } from './list-index';

const tidOf = (t: Treatment): string => t.tid;

function asGiven(data: EventData, key: string): unknown {
  return data[key] === undefined ? null : copyData(data[key]);
}

function treatmentOf(tid: string, data: EventData): Treatment {
  const t: Treatment = {
    tid,
    uids: Array.isArray(data.uids) ? data.uids.map(asText) : [],
    date: asText(data.date),
    product: asText(data.product),
    active: asText(data.active),
    reason: asText(data.reason),
    dose: asText(data.dose),
    route: asText(data.route),
    vet: asText(data.vet),
    overrideReason: asText(data.overrideReason),
    note: asText(data.note),
    meat_days: asGiven(data, 'meat_days'),
    milk_hours: asGiven(data, 'milk_hours'),
    egg_days: asGiven(data, 'egg_days'),
    not_lactating: Boolean(data.not_lactating),
    honey: asGiven(data, 'honey'),
    extraLabel: Boolean(data.extraLabel),
  };
  if (data.notMilk === true) t.notMilk = true;
  if (data.notLay === true) t.notLay = true;
  return t;
}

function recordTreatment(state: AppState, data: EventData): void {
  const tid = idOf(data.tid);
  if (tid === null) return;
  const next = treatmentOf(tid, data);
  const list = state.treatments;
  const at = positionById(list, tid, tidOf);
  if (at < 0) {
    appendById(list, next, tidOf);
    return;
  }
  const { alt = [], ...previous } = list[at]!;
  alt.push(previous as TreatmentVersion);
  next.alt = alt;
  list[at] = next;
}

function answerDryQuestion(state: AppState, data: EventData): void {
  const tid = idOf(data.tid);
  if (tid !== null) state.dryOk.add(tid);
}

function acknowledgeMedical(state: AppState, data: EventData): void {
  if (!Array.isArray(data.ids)) return;
  for (const id of data.ids) {
    const text = idOf(id);
    if (text !== null) state.medAcked.add(text);
  }
}

/** A treatment as the form saves it; the same `tid` again is a fixed version of it. */
export const treatRecord = recordMaker<{ tid: string; uids: string[]; date: string } & EventData>('treat');
/** "✓ Checked": the blank milk or egg time of a treatment was looked at. */
export const treatDryOk = recordMaker<{ tid: string }>('treat.dryok');
/** A parent has seen helpers' medical entries. */
export const medAck = recordMaker<{ ids: string[] }>('med.ack');

export const treatmentKinds: KindTable = {
  treat: recordTreatment,
  'treat.dryok': answerDryQuestion,
  'med.ack': acknowledgeMedical,
};
