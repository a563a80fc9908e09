// Births: the record, the young it makes, and later corrections.
import type { EventData, LogEvent } from '../../log/event';
import type { AppState } from '../../state/app-state';
import { asText, copyData, idOf, isRecord, mergeFields, readNumber, textOrNull } from '../../state/event-data';
import { buildUnit } from '../../state/unit';
import { advanceTagCounter } from '../animals/tag-counter';
import { recordMaker } from '../../log/new-record';
import type { KindTable } from '../kind-table';

type Input = Record<string, unknown>;

/**
 * Stores a young one (or the litter group) unless its uid is taken.
 * Object.assign rather than spreads: many times quicker on parsed event data.
 */
function addYoung(state: AppState, input: Input, uid: string, parentage: Input, at: string): void {
  if (!state.units.has(uid)) state.units.set(uid, buildUnit(Object.assign({}, input, parentage, { uid }), at));
}

function addBirth(state: AppState, data: EventData, ev: LogEvent): void {
  const birthId = idOf(data.birthId);
  if (birthId === null || state.births.has(birthId)) return;
  const date = asText(data.date);
  const sire = textOrNull(data.sire);
  const dam = asText(data.dam);
  const kidInputs = (Array.isArray(data.kids) ? data.kids : []).filter(isRecord).flatMap((kid) => {
    const uid = idOf(kid.uid);
    return uid === null ? [] : [{ kid, uid }];
  });
  const groupInput = isRecord(data.group) ? data.group : null;
  const groupUid = groupInput ? idOf(groupInput.uid) : null;
  const bid = textOrNull(data.bid);
  state.births.set(birthId, {
    birthId,
    bid,
    dam,
    sire,
    date,
    alive: readNumber(data.alive) ?? 0,
    dead: readNumber(data.dead) ?? 0,
    extra: isRecord(data.extra) ? copyData(data.extra) : {},
    kids: kidInputs.map((k) => k.uid),
    group: groupUid,
    note: asText(data.note),
    fixed: false,
  });
  const breeding = bid === null ? undefined : state.breedings.get(bid);
  if (breeding) {
    breeding.outcome = 'delivered';
    breeding.outcomeDate = date;
    breeding.birthId = birthId;
  }
  const parentage = (input: Input): Input => ({ species: data.species ?? input.species, birth: date, sire, dam, birthId });
  for (const { kid, uid } of kidInputs) addYoung(state, kid, uid, parentage(kid), ev.at);
  if (groupInput && groupUid !== null) addYoung(state, groupInput, groupUid, Object.assign(parentage(groupInput), { kind: 'group' }), ev.at);
  advanceTagCounter(state.farm, data);
}

function countOf(value: unknown): number {
  return Math.max(0, readNumber(value) ?? 0);
}

function editBirth(state: AppState, data: EventData): void {
  const birthId = idOf(data.birthId);
  const birth = birthId === null ? undefined : state.births.get(birthId);
  if (!birth) return;
  const oldDate = birth.date;
  if (typeof data.date === 'string' && data.date !== '') birth.date = data.date;
  if ('alive' in data) birth.alive = countOf(data.alive);
  if ('dead' in data) birth.dead = countOf(data.dead);
  if ('note' in data) birth.note = asText(data.note);
  if (isRecord(data.extra)) mergeFields(birth.extra, data.extra);
  if (birth.date !== oldDate) {
    for (const unit of state.units.values()) {
      if (unit.birthId === birth.birthId && unit.birth === oldDate) unit.birth = birth.date;
    }
    const breeding = birth.bid === null ? undefined : state.breedings.get(birth.bid);
    if (breeding && breeding.outcomeDate === oldDate) breeding.outcomeDate = birth.date;
  }
  birth.fixed = true;
}

/** A birth: its young as records of their own (`kids`) or as one litter group (`group`). */
export const birth = recordMaker<{
  birthId: string; bid: string | null; species: string; dam: string; sire: string | null; date: string;
  alive: number; dead: number; extra: EventData; note: string;
  kids?: EventData[]; group?: EventData; seqKey?: string; seqUsed?: number;
}>('birth');

/** A birth corrected: its date, counts, note and (rabbits) the nest details. */
export const birthEdit = recordMaker<{ birthId: string; date: string; alive: number; dead: number; note: string; extra?: EventData }>('birth.edit');

export const birthKinds: KindTable = {
  birth: addBirth,
  'birth.edit': editBirth,
};
