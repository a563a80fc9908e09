// Every care reminder of one animal as of a date: its pack's milestones, then the extras.
import { gestationFor, incubationFor, speciesPack, type IncubationKind, type Milestone, type SpeciesPack } from '../../animals';
import { yearOf } from '../../core/dates';
import { isActive } from '../../core/queries';
import type { AppState } from '../../core/state/app-state';
import type { Unit } from '../../core/state/unit-types';
import { NO_GROUP_TRIMS, TRIM_MILESTONES, trimDaysFor } from '../trims/trim-rules';
import { dayNumber, isDate, addDays } from '../../core/dates';
import { careIndex, type CareIndex } from './care-index';
import type { CareTask } from './care-task';
import { anchorWord, YOUNG_LAPSE_FACTOR } from './care-words';
import { careExtras, hasCogginsExpiry, latestCogginsIssue } from './extras';
import { lastLateDay, milestoneItem, type KeepTask, type MilestoneAnchor } from './milestone-item';
import { milestoneApplies, regionApplies } from './milestone-tests';
import { farmHemisphere } from '../../core/queries/chore-schedule/seasons';
import { seasonAnchorDate } from './seasons';

/** Anchors read from the latest dated record of a type. */
const RECORD_ANCHORS: Readonly<Record<string, string>> = {
  last_male_in: 'male_in', last_male_out: 'male_out', installed: 'installed', queen_introduced: 'queen_introduced',
  queen_cells: 'queen_cells', queen_emerged: 'queen_emerged', graft: 'graft', split: 'split',
};
/** Of those, the hive events, whose items from before the colony came are dropped. */
const HIVE_EVENT_ANCHORS: ReadonlySet<string> = new Set(['installed', 'queen_introduced', 'queen_cells', 'queen_emerged', 'graft', 'split']);
/** "last_…" anchors that also count from a record of the animal. */
const LAST_RECORD_TYPES: Readonly<Record<string, string>> = {
  last_farrier: 'farrier', last_fec: 'fec', last_dental: 'dental', last_trim: 'trim', last_hoof_trim: 'trim', last_toenail: 'trim',
};

function dateOrNull(value: unknown): string | null {
  return isDate(value) ? value : null;
}

function laterOf(a: string | null, b: string | null): string | null {
  return a === null ? b : b === null || a >= b ? a : b;
}

function positive(value: unknown): number | null {
  if (value === null || value === undefined || value === '') return null;
  const n = Number(value);
  return Number.isFinite(n) && n > 0 ? n : null;
}

/** The offset after the animal's and the farm's own intervals. */
function effectiveOffset(state: AppState, unit: Unit, pack: SpeciesPack, m: Milestone): number {
  if (m.offset_from === 'rebreed_days') {
    const farm = state.farm.rebreedDays;
    return positive(unit.rebreedDays)
      ?? (typeof farm === 'number' && Number.isFinite(farm) && farm >= 0 ? farm : null)
      ?? pack.reproduction.rebreed_default ?? m.offset;
  }
  if (m.id === 'eq_farrier') return positive(unit.horse?.farrierDays) ?? m.offset;
  if (TRIM_MILESTONES.has(m.id)) return trimDaysFor(state, unit) ?? m.offset;
  return m.offset;
}

/** The eggs' day of a milestone counted by the kind of egg; null when the kind has no such day. */
function eggDay(m: Milestone, inc: IncubationKind): number | null {
  const from = m.offset_from;
  if (!from) return m.offset;
  const candle = /^candle:(\d+)$/.exec(from);
  if (candle) return inc.candles[Number(candle[1])] ?? null;
  if (from === 'lockdown') return inc.lockdown;
  if (from === 'cooling') return inc.cooling_from ?? null;
  const hatch = /^hatch(?:\+(\d+))?$/.exec(from);
  if (hatch) return inc.days + Number(hatch[1] ?? 0);
  return m.offset;
}

type Anchoring = Omit<MilestoneAnchor, 'milestone' | 'pack' | 'uid' | 'offset'> & { offset?: number };

function eggsAnchor(unit: Unit, pack: SpeciesPack, m: Milestone): Anchoring | null {
  const set = dateOrNull(unit.birth);
  const inc = incubationFor(pack, unit.subtype);
  if (!set || !inc) return null;
  const day = eggDay(m, inc);
  if (day === null) return null;
  let repeatUntil: number | undefined;
  if (m.repeat_until_from === 'lockdown') {
    if (inc.lockdown === null || inc.lockdown <= day) return null;
    repeatUntil = inc.lockdown - 1;
  }
  const key = `${m.id}|${unit.uid}`;
  return { anchor: set, word: anchorWord('set_date', pack.species, pack.words.birth), key, group: key, offset: day, lateDefault: 1, repeatUntil };
}

/** The dam's open breeding and her gestation, looked up once per animal. */
interface DamFacts {
  bid: string;
  bred: string;
  recorded: string | null;
  gestation: { days: number; why: string };
}

function damFacts(unit: Unit, pack: SpeciesPack, index: CareIndex): DamFacts | null {
  const b = index.openBreeding(unit.uid);
  const bred = b ? dateOrNull(b.date) : null;
  if (!b || !bred) return null;
  const gestation = gestationFor({ breed: unit.breed, gestation: unit.gestation as number | null }, pack);
  return { bid: b.bid, bred, recorded: dateOrNull(b.recorded), gestation };
}

function damAnchor(unit: Unit, pack: SpeciesPack, m: Milestone, dam: DamFacts | null): Anchoring | null {
  if (!dam) return null;
  const { bid, bred, recorded, gestation } = dam;
  return {
    anchor: m.anchor === 'breeding_date' ? bred : addDays(bred, gestation.days),
    word: anchorWord(m.anchor, pack.species, pack.words.birth),
    key: `${m.id}|${unit.uid}|${bid}`,
    group: `${m.id}|${bid}`,
    // A breeding entered after its date: what was already late the day it was entered is not asked for.
    dropLateBefore: recorded && recorded > bred ? recorded : null,
    detailMore: m.id.endsWith('_due') ? `Gestation used: ${gestation.why}.` : undefined,
  };
}

function offspringAnchor(
  state: AppState, unit: Unit, pack: SpeciesPack, m: Milestone, index: CareIndex, x: number, keep?: KeepTask,
): Anchoring | null {
  const born = dateOrNull(unit.birth);
  if (!born) return null;
  if (keep?.dropLateBefore && m.anchor === 'birth_date' && dayNumber(born) + lastLateDay(m, x) < dayNumber(keep.dropLateBefore)) return null;
  const key = `${m.id}|${unit.uid}`;
  const group = `${m.id}|${unit.birthId ?? unit.uid}`;
  const word = anchorWord(m.anchor, pack.species, pack.words.birth);
  if (m.anchor === 'birth_date') {
    const end = Math.max(m.window ? m.window[1] : x + (m.late_after_days ?? 0), m.repeat_until_days ?? -Infinity);
    if (addDays(born, end) < index.added(unit.uid)) return null;
    return { anchor: born, word, key, group };
  }
  const after = dateOrNull(state.done.get(`${m.anchor}|${unit.uid}`)?.date);
  return after ? { anchor: after, word, key, group } : null;
}

function selfAnchor(state: AppState, unit: Unit, pack: SpeciesPack, m: Milestone, index: CareIndex, date: string): Anchoring | null {
  const uid = unit.uid;
  const word = anchorWord(m.anchor, pack.species, pack.words.birth);
  const anchor = m.anchor;
  if (anchor === 'last_birth') {
    const birth = index.latestBirth(uid);
    const on = birth ? dateOrNull(birth.date) : null;
    const open = index.openBreeding(uid);
    if (!birth || !on || (open && String(open.date) >= on)) return null;
    const key = `${m.id}|${uid}|${birth.birthId}`;
    return { anchor: on, word, key, group: key };
  }
  if (anchor === 'birth_date') {
    const born = dateOrNull(unit.birth);
    return born ? { anchor: born, word, key: `${m.id}|${uid}`, group: `${m.id}|${uid}` } : null;
  }
  const season = seasonAnchorDate(anchor, date, farmHemisphere(state));
  if (season) {
    const key = `${m.id}|${uid}|${yearOf(season)}`;
    return { anchor: season, word, key, group: key, dropLateBefore: index.added(uid) };
  }
  if (Object.hasOwn(RECORD_ANCHORS, anchor)) {
    let on = index.latestDated(uid, RECORD_ANCHORS[anchor]!);
    if (!on && anchor === 'installed' && unit.kind === 'colony') on = dateOrNull(unit.birth);
    if (!on) return null;
    const key = `${m.id}|${uid}|${on}`;
    return { anchor: on, word, key, group: key, dropLateBefore: HIVE_EVENT_ANCHORS.has(anchor) ? index.added(uid) : null };
  }
  if (!anchor.startsWith('last_')) return null;
  let record: string | null = null;
  if (anchor === 'last_inspection') record = index.latestInspection(uid);
  else if (anchor === 'last_mite_check') record = index.latestMiteCheck(uid);
  else if (anchor === 'last_coggins') record = latestCogginsIssue(unit);
  else if (Object.hasOwn(LAST_RECORD_TYPES, anchor)) record = index.latestDated(uid, LAST_RECORD_TYPES[anchor]!);
  const on = laterOf(index.latestDone(m.id, uid), record);
  return { anchor: on, word, key: `${m.id}|${uid}|${on ?? 'base'}`, group: `${m.id}|${uid}` };
}

/** A pack's milestones by whom they serve, worked out once per pack. */
interface PackPlan {
  eggs: readonly Milestone[];
  /** Everything but the eggs milestones, in pack order. */
  animal: readonly Milestone[];
  /** The last day, after birth, on which any of the young's birth-date milestones is late. */
  youngUntil: number;
}

const plans = new WeakMap<SpeciesPack, PackPlan>();

function planOf(pack: SpeciesPack): PackPlan {
  let plan = plans.get(pack);
  if (!plan) {
    const young = pack.milestones.filter((m) => m.applies_to === 'offspring' && m.anchor === 'birth_date');
    plan = {
      eggs: pack.milestones.filter((m) => m.applies_to === 'eggs'),
      animal: pack.milestones.filter((m) => m.applies_to !== 'eggs'),
      youngUntil: Math.max(-Infinity, ...young.map((m) => lastLateDay(m, m.offset))),
    };
    plans.set(pack, plan);
  }
  return plan;
}

/** A reminder of the animal's youth that the grown animal has outlived. */
function youthLapsed(m: Milestone, x: number, plan: PackPlan, born: string, date: string): boolean {
  const young = m.applies_to === 'offspring' || (m.applies_to === 'self' && m.anchor === 'birth_date');
  return young && addDays(born, YOUNG_LAPSE_FACTOR * Math.max(plan.youngUntil, lastLateDay(m, x))) < date;
}

/** Whether the milestone serves this unit at all, before its anchor is looked for. */
function serves(state: AppState, unit: Unit, m: Milestone, pack: SpeciesPack, date: string): boolean {
  if ((m.applies_to === 'eggs') !== (unit.kind === 'eggs')) return false;
  if (unit.kind === 'colony' && m.applies_to !== 'self') return false;
  if (m.id === 'eq_coggins' && hasCogginsExpiry(unit)) return false;
  if (TRIM_MILESTONES.has(m.id) && unit.kind === 'group' && NO_GROUP_TRIMS.has(unit.species)) return false;
  return regionApplies(m, state) && milestoneApplies(m.condition, unit, state, pack, date);
}

/** Every reminder of the unit as of the date; done ones included where the milestone has no repeats. */
export function careSchedule(state: AppState, unit: Unit, date: string): CareTask[] {
  return scheduleOf(state, unit, date);
}

/** The unit's reminders that the list keeps; `keep` is asked before a reminder's texts are made. */
export function scheduleOf(state: AppState, unit: Unit, date: string, keep?: KeepTask): CareTask[] {
  const pack = speciesPack(unit.species);
  if (!pack || !isActive(unit)) return [];
  const index = careIndex(state);
  const dam = unit.kind === 'animal' ? damFacts(unit, pack, index) : null;
  const plan = planOf(pack);
  const born = dateOrNull(unit.birth);
  // A list that drops long-late tasks needs none of the young's milestones of an old animal.
  const youngDone = !born || (keep?.dropLateBefore !== undefined && addDays(born, plan.youngUntil) < keep.dropLateBefore);
  const tasks: CareTask[] = [];
  for (const m of unit.kind === 'eggs' ? plan.eggs : plan.animal) {
    if (m.applies_to === 'dam' ? !dam : m.applies_to === 'offspring' && m.anchor === 'birth_date' && youngDone) continue;
    if (!serves(state, unit, m, pack, date)) continue;
    const x = effectiveOffset(state, unit, pack, m);
    if (born && youthLapsed(m, x, plan, born, date)) continue;
    let found: Anchoring | null;
    switch (m.applies_to) {
      case 'eggs': found = eggsAnchor(unit, pack, m); break;
      case 'dam': found = damAnchor(unit, pack, m, dam); break;
      case 'offspring': found = offspringAnchor(state, unit, pack, m, index, x, keep); break;
      default: found = selfAnchor(state, unit, pack, m, index, date);
    }
    if (!found) continue;
    // Completed in place: the engine runs on every redraw, so no copy is made.
    const anchored = found as MilestoneAnchor;
    anchored.milestone = m;
    anchored.pack = pack;
    anchored.uid = unit.uid;
    anchored.offset = found.offset ?? x;
    const item = milestoneItem(state, anchored, date, keep);
    if (item) tasks.push(item);
  }
  for (const extra of careExtras(state, unit, pack, date, keep)) {
    if (!keep || (keep.dates(extra.due, extra.late, extra.kind) && keep.key(extra.key))) tasks.push(extra);
  }
  return tasks;
}
