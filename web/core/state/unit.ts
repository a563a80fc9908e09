// Building animal records and their meat batches from event data.
import { localDateOf } from '../dates';
import { asText, copyData, cutText, isRecord, textOrNull } from './event-data';
import type { Batch, Unit, UnitKind, UnitSex } from './unit-types';
import { cleanWebLink } from './web-link';

type Input = Record<string, unknown>;

/** Present and not empty. */
function given(value: unknown): boolean {
  return value !== undefined && value !== null && value !== '' && value !== 0 && value !== false;
}

function givenText(value: unknown): string {
  return given(value) ? asText(value) : '';
}

function givenOrNull(value: unknown): string | null {
  return given(value) ? textOrNull(value) : null;
}

function isPresent(input: Input, key: string): boolean {
  return input[key] !== undefined;
}

function isEmpty(value: unknown): boolean {
  return value === null || value === '';
}

function finiteNumber(value: unknown): number | null {
  return typeof value === 'number' && Number.isFinite(value) ? value : null;
}

const UNIT_KINDS: ReadonlySet<string> = new Set(['group', 'eggs', 'colony']);
const SEXES: ReadonlySet<string> = new Set(['F', 'M', 'W', 'U']);

export interface BatchBase {
  arrived: string;
  hatched: string | null;
  started: number;
}

/** Changes the batch in place with each field present in the input. */
export function updateBatch(batch: Batch, input: Input): void {
  if (isPresent(input, 'hatchery')) batch.hatchery = cutText(input.hatchery, 200);
  if (isPresent(input, 'tracking')) batch.tracking = cutText(input.tracking, 200);
  if (isPresent(input, 'trackUrl')) batch.trackUrl = cleanWebLink(input.trackUrl);
  for (const key of ['ordered', 'shipDue', 'shipped', 'procDue'] as const) {
    if (isPresent(input, key)) batch[key] = isEmpty(input[key]) ? null : textOrNull(input[key]);
  }
  if (isPresent(input, 'arrived') && !isEmpty(input.arrived)) batch.arrived = asText(input.arrived);
  if (isPresent(input, 'hatched')) batch.hatched = isEmpty(input.hatched) ? null : textOrNull(input.hatched);
  const started = finiteNumber(input.started);
  if (started !== null && started >= 0) batch.started = started;
  if (isPresent(input, 'doa')) batch.doa = Math.max(0, Math.round(finiteNumber(input.doa) ?? 0));
  if (input.feedMode === 'own' || input.feedMode === 'ration') batch.feedMode = input.feedMode;
  if (Array.isArray(input.feeds)) batch.feeds = input.feeds.map(asText);
  if (isPresent(input, 'leftover')) batch.leftover = Math.max(0, finiteNumber(input.leftover) ?? 0);
}

export function newBatch(input: Input, base: BatchBase): Batch {
  const batch: Batch = {
    hatchery: '', arrived: base.arrived, hatched: base.hatched, started: base.started, doa: 0,
    ordered: null, shipDue: null, shipped: null, procDue: null, tracking: '', trackUrl: '',
    feedMode: input.feedMode === 'ration' ? 'ration' : 'own',
    feeds: Array.isArray(input.feeds) ? input.feeds.map(asText) : [],
    leftover: 0, counts: [], procs: [],
  };
  updateBatch(batch, input);
  return batch;
}

/** A new unit from `unit.add` data (or a young one built by a birth or hatch). */
export function buildUnit(input: Input, at: string): Unit {
  const kind: UnitKind = typeof input.kind === 'string' && UNIT_KINDS.has(input.kind) ? (input.kind as UnitKind) : 'animal';
  const counted = kind === 'group' || kind === 'eggs';
  const countNumber = Number(input.count);
  const count = counted ? (Number.isFinite(countNumber) ? Math.max(0, countNumber) : 0) : 1;
  const birth = givenOrNull(input.birth);
  const tag = givenText(input.tag);
  const unit: Unit = {
    uid: asText(input.uid),
    kind,
    species: asText(input.species),
    name: givenText(input.name),
    sex: typeof input.sex === 'string' && SEXES.has(input.sex) ? (input.sex as UnitSex) : 'U',
    breed: givenText(input.breed),
    breedMix: Array.isArray(input.breedMix) && input.breedMix.length > 0 ? copyData(input.breedMix) : null,
    photo: givenOrNull(input.photo),
    idPhoto: givenOrNull(input.idPhoto),
    idPhoto2: null,
    tag2: givenText(input.tag2),
    gallery: [],
    health: [],
    color: givenText(input.color),
    regNo: givenText(input.regNo),
    gcNo: givenText(input.gcNo),
    legs: givenText(input.legs),
    breeder: givenText(input.breeder),
    target: 'target' in input ? copyData(input.target) : null,
    acquired: givenOrNull(input.acquired),
    ownDoc: givenText(input.ownDoc),
    projStart: givenOrNull(input.projStart),
    projEnd: givenOrNull(input.projEnd),
    owner: givenOrNull(input.owner),
    birth,
    birthEst: input.birthEst === true,
    tag,
    tagHistory: tag ? [{ tag, from: birth }] : [],
    count,
    subtype: givenText(input.subtype),
    source: given(input.source) ? copyData(input.source) : null,
    sire: givenOrNull(input.sire),
    dam: givenOrNull(input.dam),
    purpose: givenText(input.purpose),
    location: givenText(input.location),
    status: input.status === 'reference' ? 'reference' : 'active',
    statusDate: null,
    statusReason: '',
    statusNote: '',
    birthId: givenOrNull(input.birthId),
    notes: [],
    rebreedDays: 'rebreedDays' in input ? copyData(input.rebreedDays) : null,
    gestation: 'gestation' in input ? copyData(input.gestation) : null,
    created: at,
    removedAt: null,
  };
  if (given(input.papersWt)) unit.papersWt = cutText(input.papersWt, 40);
  if (kind === 'group' && isRecord(input.batch)) {
    const b = input.batch;
    unit.batch = newBatch(b, {
      arrived: givenText(b.arrived) || unit.acquired || unit.birth || localDateOf(at),
      hatched: givenOrNull(b.hatched) ?? unit.birth,
      started: count,
    });
  }
  return unit;
}
