// Group head counts, the farm's own breed names, unit notes and weights.
import { localDateOf } from '../../dates';
import type { EventData, LogEvent } from '../../log/event';
import type { AppState } from '../../state/app-state';
import { asText, isSafeKey, readNumber } from '../../state/event-data';
import { recordMaker } from '../../log/new-record';
import type { KindTable } from '../kind-table';
import { unitOf } from './unit-records';
import type { Unit } from '../../state/unit-types';

function countGroup(state: AppState, data: EventData, ev: LogEvent): void {
  const unit = unitOf(state, data);
  if (!unit) return;
  const delta = readNumber(data.delta) ?? 0;
  if (unit.kind === 'group' || unit.kind === 'eggs') unit.count = Math.max(0, (readNumber(unit.count) ?? 0) + delta);
  const date = asText(data.date) || localDateOf(ev.at);
  unit.batch?.counts.push({ id: ev.id, date, delta, reason: asText(data.reason) });
  closeProcessedBatch(unit, delta, date);
}

/**
 * A meat batch whose last birds leave (sold live, culled, lost) after it has had a processing day is
 * done: it is closed as processed on that date, as the processing day itself would have closed it.
 */
function closeProcessedBatch(unit: Unit, delta: number, date: string): void {
  if (delta >= 0 || unit.count !== 0 || unit.status !== 'active' || !unit.batch || unit.batch.procs.length === 0) return;
  unit.status = 'butchered';
  unit.statusDate = date;
  unit.statusReason = 'processed';
}

function addCustomBreed(state: AppState, data: EventData): void {
  const species = asText(data.species);
  if (species === '' || !isSafeKey(species)) return;
  const breeds = state.farm.customBreeds;
  const list = Object.hasOwn(breeds, species) && Array.isArray(breeds[species]) ? breeds[species] : (breeds[species] = []);
  const name = asText(data.name).trim();
  const lower = name.toLowerCase();
  if (name !== '' && !list.some((b) => asText(b).toLowerCase() === lower)) list.push(name);
}

function addNote(state: AppState, data: EventData, ev: LogEvent): void {
  unitOf(state, data)?.notes.push({ date: asText(data.date), text: asText(data.text), id: ev.id });
}

function addWeight(state: AppState, data: EventData, ev: LogEvent): void {
  state.weights.push({
    uid: asText(data.uid),
    date: asText(data.date),
    kg: readNumber(data.kg) ?? 0,
    note: asText(data.note),
    id: ev.id,
    sample: readNumber(data.sample) ?? 0,
  });
}

/** A breed name the farm typed in for a species. */
export const breedCustom = recordMaker<{ species: string; name: string }>('breed.custom');

/** A change of a group's head count (negative: lost or removed). */
export const groupCount = recordMaker<{ uid: string; delta: number; date: string; reason: string }>('group.count');

/** A dated note on a unit. */
export const unitNote = recordMaker<{ uid: string; date: string; text: string }>('note');

/** A weight in kilograms (per head for a group, with the number weighed in `sample`). */
export const weighing = recordMaker<{ uid: string; date: string; kg: number; sample?: number; note: string }>('weight');

export const countAndEntryKinds: KindTable = {
  'group.count': countGroup,
  'breed.custom': addCustomBreed,
  note: addNote,
  weight: addWeight,
};
