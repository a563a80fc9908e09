// An animal's health entries and their note threads.
import { applyNoteLog } from '../../authority/note-log';
import { isRestricted } from '../../authority/device-authority';
import type { EventData, LogEvent } from '../../log/event';
import { recordMaker } from '../../log/new-record';
import type { AppState } from '../../state/app-state';
import { asText, idOf, textOrNull } from '../../state/event-data';
import type { HealthEntry } from '../../state/types/animals';
import { unitOf } from '../animals/unit-records';
import type { KindTable } from '../kind-table';
import { notePicture } from '../pictures/picture-refs';
import { appendById, positionById } from './list-index';

const hidOf = (entry: HealthEntry): string => entry.hid;

function addHealthEntry(state: AppState, data: EventData): void {
  const unit = unitOf(state, data);
  const hid = idOf(data.hid);
  if (!unit || hid === null || positionById(unit.health, hid, hidOf) >= 0) return;
  const photos = Array.isArray(data.photos) ? data.photos.map(asText) : [];
  appendById(unit.health, { hid, date: asText(data.date), kind: textOrNull(data.kind) ?? 'check', text: asText(data.text), photos }, hidOf);
  for (const photo of photos) notePicture(state, photo, 'unit', unit.uid);
}

function noteHealthEntry(state: AppState, data: EventData, ev: LogEvent): void {
  const unit = unitOf(state, data);
  const hid = idOf(data.hid);
  if (!unit || hid === null) return;
  const entry = unit.health[positionById(unit.health, hid, hidOf)];
  if (entry) applyNoteLog(entry, data, ev, !isRestricted(state, ev), entry.text);
}

/** A health check of one animal. */
export const healthCheck = recordMaker<{ uid: string; hid: string; date: string; kind: string; text: string; photos: string[] }>('health');

export const healthEntryKinds: KindTable = {
  health: addHealthEntry,
  'health.note': noteHealthEntry,
};
