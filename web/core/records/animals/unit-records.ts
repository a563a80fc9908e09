// Adding a unit and changing its fields.
import { isRestricted } from '../../authority/device-authority';
import { localDateOf } from '../../dates';
import type { EventData, LogEvent } from '../../log/event';
import type { AppState } from '../../state/app-state';
import { asText, copyData, idOf, isRecord } from '../../state/event-data';
import { buildUnit } from '../../state/unit';
import type { Unit } from '../../state/unit-types';
import { recordMaker } from '../../log/new-record';
import type { KindTable } from '../kind-table';
import { notePicture } from '../pictures/picture-refs';
import { advanceTagCounter } from './tag-counter';
import { keepNamedPlace } from '../named-places';

/** The unit fields that unit.edit may set. */
const EDITABLE_FIELDS: readonly string[] = [
  'name', 'sex', 'breed', 'breedMix', 'birth', 'birthEst', 'tag', 'sire', 'dam', 'purpose', 'location', 'rebreedDays',
  'gestation', 'count', 'subtype', 'color', 'regNo', 'gcNo', 'legs', 'papersWt', 'trimDays', 'target', 'acquired',
  'ownDoc', 'projStart', 'projEnd', 'owner', 'breeder', 'tag2',
];

/** The unit named by the data's `uid`, when it exists. */
export function unitOf(state: AppState, data: EventData): Unit | undefined {
  const uid = idOf(data.uid);
  return uid === null ? undefined : state.units.get(uid);
}

function addUnit(state: AppState, data: EventData, ev: LogEvent): void {
  const uid = idOf(data.uid);
  if (uid !== null && !state.units.has(uid)) {
    const unit = buildUnit(Object.assign({}, data, { uid }), ev.at);
    state.units.set(uid, unit);
    notePicture(state, unit.photo, 'unit', uid);
    notePicture(state, unit.idPhoto, 'unit', uid);
    keepNamedPlace(state, ev, unit.location);
  }
  advanceTagCounter(state.farm, data);
}

function editUnit(state: AppState, data: EventData, ev: LogEvent): void {
  const unit = unitOf(state, data);
  if (!unit) return;
  const fields = isRecord(data.fields) ? data.fields : {};
  if (isRestricted(state, ev) && Object.keys(fields).some((k) => k !== 'location')) return;
  if ('tag' in fields && fields.tag !== unit.tag) {
    (unit.tagHistory ??= []).push({ tag: asText(fields.tag), from: 'tagFrom' in fields ? asText(fields.tagFrom) || null : null });
  }
  if ('location' in fields) {
    const to = asText(fields.location).trim();
    if (to !== asText(unit.location).trim()) {
      (unit.moves ??= []).push({ date: asText(data.moveDate) || localDateOf(ev.at), from: asText(unit.location), to });
    }
    keepNamedPlace(state, ev, fields.location);
  }
  const target = unit as unknown as Record<string, unknown>;
  for (let i = 0; i < EDITABLE_FIELDS.length; i++) {
    const key = EDITABLE_FIELDS[i]!;
    if (key in fields) target[key] = copyData(fields[key]);
  }
  advanceTagCounter(state.farm, data);
}

/** A new unit: its `uid`, `kind`, `species` and fields, with the tag counter it used. */
export const unitAdd = recordMaker<{ uid: string; kind: string; species: string; seqKey?: string; seqUsed?: number } & EventData>('unit.add');

/** Changed fields of a unit, with the tag counter a proposed tag came from. */
export const unitEdit = recordMaker<{ uid: string; fields: EventData; moveDate?: string; seqKey?: string; seqUsed?: number }>('unit.edit');

export const unitRecordKinds: KindTable = {
  'unit.add': addUnit,
  'unit.edit': editUnit,
};

