// What the care reminders read from the farm's history, indexed once per state: the engine runs
// on every redraw, so no reminder scans a list of records.
import type { LogEvent } from '../../core/log/event';
import type { AppState } from '../../core/state/app-state';
import type { Birth, Breeding } from '../../core/state/types/breeding';
import type { Treatment } from '../../core/state/types/health';
import type { CallRecord } from '../../core/state/types/problems';
import { isDate, localDateOf } from '../../core/dates';
import { idOf } from '../../core/state/event-data';
import { DEWORM_WORDS } from './care-words';

export interface CareIndex {
  /** The latest date of the unit's dated records of a type. */
  latestDated(uid: string, type: string): string | null;
  /** The dates of the unit's trim records. */
  trimDates(uid: string): ReadonlySet<string>;
  /** The latest done date of the tasks whose keys begin "<mid>|<uid>|". */
  latestDone(mid: string, uid: string): string | null;
  /** The dam's open breeding with the latest date. */
  openBreeding(uid: string): Breeding | null;
  /** The dam's birth with the latest date. */
  latestBirth(uid: string): Birth | null;
  /** The unit is the dam of no breeding and of no birth. */
  neverBred(uid: string): boolean;
  isDamOfBreeding(uid: string): boolean;
  latestInspection(uid: string): string | null;
  latestMiteCheck(uid: string): string | null;
  /** The unit's treatments with a hive rule. */
  hiveTreatments(uid: string): readonly Treatment[];
  /** The unit's latest treatment that reads like a deworming. */
  latestDeworming(uid: string): Treatment | null;
  calls(uid: string): readonly CallRecord[];
  /** The local date on which the unit was added. */
  added(uid: string): string;
  /** Takes in one appended record when that keeps the index true; false when it must be built again. */
  absorb(ev: LogEvent): boolean;
}

const NONE: readonly never[] = Object.freeze([]);
const NO_DATES: ReadonlySet<string> = new Set();

function laterInto(map: Map<string, string>, key: string, date: string): void {
  if (!isDate(date)) return;
  const had = map.get(key);
  if (had === undefined || date > had) map.set(key, date);
}

function pushInto<T>(map: Map<string, T[]>, key: string, item: T): void {
  const list = map.get(key);
  if (list) list.push(item);
  else map.set(key, [item]);
}

/** The latest-dated record per dam; the first met keeps a tie. */
function latestByDam<T extends { dam: string; date: string }>(records: Iterable<T>, keep: (r: T) => boolean): Map<string, T> {
  const out = new Map<string, T>();
  for (const r of records) {
    if (!keep(r)) continue;
    const had = out.get(r.dam);
    if (!had || String(r.date) > String(had.date)) out.set(r.dam, r);
  }
  return out;
}

const dewormings = new WeakMap<Treatment, boolean>();

/** The treatment reads like a deworming; worked out once per treatment. */
function isDeworming(t: Treatment): boolean {
  let yes = dewormings.get(t);
  if (yes === undefined) {
    yes = DEWORM_WORDS.test(`${t.product} ${t.active} ${t.reason}`);
    dewormings.set(t, yes);
  }
  return yes;
}

function buildIndex(state: AppState): CareIndex {
  const dated = new Map<string, Map<string, string>>();
  const addDated = (uid: string, type: string, date: string): void => {
    let types = dated.get(uid);
    if (!types) dated.set(uid, (types = new Map()));
    laterInto(types, type, date);
  };
  for (const d of state.dated) addDated(d.uid, d.type, d.date);
  // Only an animal's page asks for its trim days: gathered on the first question.
  let trims: Map<string, Set<string>> | null = null;
  const trimsOf = (uid: string): ReadonlySet<string> => {
    if (!trims) {
      trims = new Map();
      for (const d of state.dated) {
        if (d.type !== 'trim' || !isDate(d.date)) continue;
        let set = trims.get(d.uid);
        if (!set) trims.set(d.uid, (set = new Set()));
        set.add(d.date);
      }
    }
    return trims.get(uid) ?? NO_DATES;
  };
  // Keyed "<mid>|<uid>": the part of a task key before its date or base.
  const done = new Map<string, string>();
  const doneSlot = (key: string): string | null => {
    const first = key.indexOf('|');
    const second = first < 0 ? -1 : key.indexOf('|', first + 1);
    return second < 0 ? null : key.slice(0, second);
  };
  state.done.forEach((mark, key) => {
    const slot = doneSlot(key);
    if (slot !== null) laterInto(done, slot, mark.date);
  });
  const open = latestByDam(state.breedings.values(), (b) => b.outcome === 'open');
  const births = latestByDam(state.births.values(), () => true);
  const damsOfBreedings = new Set<string>();
  for (const b of state.breedings.values()) damsOfBreedings.add(b.dam);
  const bred = new Set(damsOfBreedings);
  for (const b of state.births.values()) bred.add(b.dam);
  const inspections = new Map<string, string>();
  for (const i of state.inspections) laterInto(inspections, i.uid, i.date);
  const mites = new Map<string, string>();
  for (const m of state.mites) laterInto(mites, m.uid, m.date);
  const hive = new Map<string, Treatment[]>();
  const dewormed = new Map<string, Treatment>();
  const addTreatment = (t: Treatment): void => {
    const hasRule = t.honey !== undefined && t.honey !== null;
    const deworming = isDate(t.date) && isDeworming(t);
    if (!hasRule && !deworming) return;
    t.uids.forEach((uid, i) => {
      if (t.uids.indexOf(uid) !== i) return;
      if (hasRule) pushInto(hive, uid, t);
      const had = deworming ? dewormed.get(uid) : undefined;
      if (deworming && (!had || t.date >= had.date)) dewormed.set(uid, t);
    });
  };
  for (const t of state.treatments) addTreatment(t);
  // How many of the state's treatments are indexed, in list order.
  let treatmentsIndexed = state.treatments.length;
  const calls = new Map<string, CallRecord[]>();
  for (const c of state.calls.values()) if (c.uid) pushInto(calls, c.uid, c);
  const added = new Map<string, string>();
  return {
    latestDated: (uid, type) => dated.get(uid)?.get(type) ?? null,
    trimDates: trimsOf,
    latestDone: (mid, uid) => done.get(`${mid}|${uid}`) ?? null,
    openBreeding: (uid) => open.get(uid) ?? null,
    latestBirth: (uid) => births.get(uid) ?? null,
    neverBred: (uid) => !bred.has(uid),
    isDamOfBreeding: (uid) => damsOfBreedings.has(uid),
    latestInspection: (uid) => inspections.get(uid) ?? null,
    latestMiteCheck: (uid) => mites.get(uid) ?? null,
    hiveTreatments: (uid) => hive.get(uid) ?? NONE,
    latestDeworming: (uid) => dewormed.get(uid) ?? null,
    calls: (uid) => calls.get(uid) ?? NONE,
    absorb: (ev) => {
      const data = ev.data as Record<string, unknown>;
      if (ev.kind === 'dated') {
        // A new dated record can only move a latest date later; the trim days are gathered afresh.
        if (typeof data.uid !== 'string' || typeof data.type !== 'string' || typeof data.date !== 'string') return false;
        addDated(data.uid, data.type, data.date);
        trims = null;
        return true;
      }
      if (ev.kind === 'treat') {
        // A new treatment joins the end of the list and is indexed as the build would; one that
        // replaces a version of an earlier treatment changes what was indexed.
        const next = state.treatments[treatmentsIndexed];
        if (next === undefined || next.tid !== idOf(data.tid)) return false;
        addTreatment(next);
        treatmentsIndexed += 1;
        return true;
      }
      if (ev.kind === 'task.done' && typeof data.key === 'string' && isDate(data.date)) {
        // A mark dated on or after the latest one keeps the latest true even when it replaced a mark.
        const slot = doneSlot(data.key);
        if (slot === null) return true;
        const had = done.get(slot);
        if (had !== undefined && data.date < had) return false;
        done.set(slot, data.date);
        return true;
      }
      return false;
    },
    added: (uid) => {
      let date = added.get(uid);
      if (date === undefined) {
        date = localDateOf(state.units.get(uid)?.created ?? '');
        added.set(uid, date);
      }
      return date;
    },
  };
}

/** Kinds that change nothing the index holds (units, settings and snoozes are read live). */
const NEUTRAL_KINDS: ReadonlySet<string> = new Set([
  'eggs', 'milk', 'weight', 'note', 'health.note', 'money.set', 'mitem.set', 'farm.set', 'terms.ok', 'device.set',
  'person.set', 'project.set', 'activity.set', 'notes.set', 'sitter.link', 'alert.set', 'task.snooze', 'horse.set',
  'horse.paper', 'board.charge', 'batch.set', 'batch.start', 'batch.proc', 'procday.set', 'processor.set', 'myprod.set',
  'ration.set', 'med.ack', 'breed.custom', 'group.count', 'grass.check', 'change.req',
]);
const NEUTRAL_PREFIXES = ['chore', 'equip.', 'feed.', 'photo.', 'pic.', 'problem.', 'graze.', 'paddock.', 'unit.'];

function isNeutral(kind: string): boolean {
  return NEUTRAL_KINDS.has(kind) || NEUTRAL_PREFIXES.some((p) => kind.startsWith(p));
}

const indexes = new WeakMap<AppState, { length: number; index: CareIndex }>();

/**
 * The state's care index. Records appended in place to the same state leave it standing when
 * none of them can change what it holds, or when it can take them in (a dated record, a done mark
 * not dated before the one it replaces, a new treatment); any other growth of the log builds it again.
 */
export function careIndex(state: AppState): CareIndex {
  const kept = indexes.get(state);
  const length = state.log.length;
  if (kept && kept.length === length) return kept.index;
  if (kept && kept.length < length && state.log.slice(kept.length).every((ev) => isNeutral(ev.kind) || kept.index.absorb(ev))) {
    kept.length = length;
    return kept.index;
  }
  const index = buildIndex(state);
  indexes.set(state, { length, index });
  return index;
}
