// Hatch results (an egg set becomes a group of chicks) and monthly snapshots.
import type { EventData, LogEvent } from '../../log/event';
import type { AppState } from '../../state/app-state';
import { asText, copyData, idOf, isRecord, readNumber, textOrNull } from '../../state/event-data';
import { buildUnit } from '../../state/unit';
import { unitOf } from '../animals/unit-records';
import type { KindTable } from '../kind-table';
import { recordMaker } from '../../log/new-record';

const HATCH_FIGURES = ['hatched', 'assisted', 'dis', 'unhatched', 'clear'] as const;

function recordHatch(state: AppState, data: EventData, ev: LogEvent): void {
  const eggSet = unitOf(state, data);
  const date = asText(data.date);
  const hatched = readNumber(data.hatched);
  if (eggSet) {
    eggSet.status = 'hatched';
    eggSet.statusDate = textOrNull(date);
    eggSet.statusNote = `${hatched ?? 0} hatched`;
  }
  const d: Record<string, unknown> = {};
  for (const key of HATCH_FIGURES) if (data[key] !== undefined) d[key] = copyData(data[key]);
  state.dated.push({ uid: asText(data.uid), date, type: 'hatch', d, id: ev.id });

  const group = isRecord(data.group) ? data.group : null;
  const uid = group ? idOf(group.uid) : null;
  if (!group || uid === null || state.units.has(uid) || hatched === null || hatched <= 0) return;
  state.units.set(uid, buildUnit(Object.assign({}, group, {
    uid,
    kind: 'group',
    species: eggSet ? eggSet.species : data.species,
    subtype: eggSet ? eggSet.subtype : '',
    birth: date,
    birthId: asText(data.uid),
    source: eggSet ? eggSet.source : null,
    count: hatched,
  }), ev.at));
}

function takeSnapshot(state: AppState, data: EventData): void {
  const month = idOf(data.month);
  if (month === null || !isRecord(data.data) || state.snapshots.has(month)) return;
  state.snapshots.set(month, copyData(data.data));
}

export const hatchAndSnapshotKinds: KindTable = {
  hatch: recordHatch,
  snapshot: takeSnapshot,
};

/** The hatch of an egg set, with the chick group it becomes (or none). */
export const hatchEntry = recordMaker<{
  uid: string; date: string; hatched: number; assisted: number; dis: number; clear: number; unhatched: number;
  group: { uid: string; name: string; purpose: string } | null;
}>('hatch');

/** The frozen figures of one calendar month. */
export const snapshotEntry = recordMaker<{ month: string; data: Record<string, unknown> }>('snapshot');
