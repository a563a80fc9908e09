// What the care reminders read from the farm's history, indexed once per state: the engine runs
// on every redraw, so no reminder scans a list of records.
import { isDate, localDateOf } from '../../core/dates';
import type { AppState } from '../../core/state/app-state';
import type { Birth, Breeding } from '../../core/state/types/breeding';
import type { Treatment } from '../../core/state/types/health';
import type { CallRecord } from '../../core/state/types/problems';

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
  treatments(uid: string): readonly Treatment[];
  calls(uid: string): readonly CallRecord[];
  /** The local date on which the unit was added. */
  added(uid: string): string;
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

function buildIndex(state: AppState): CareIndex {
  const dated = new Map<string, string>();
  const trims = new Map<string, Set<string>>();
  for (const d of state.dated) {
    laterInto(dated, `${d.uid}|${d.type}`, d.date);
    if (d.type === 'trim' && isDate(d.date)) {
      let set = trims.get(d.uid);
      if (!set) trims.set(d.uid, (set = new Set()));
      set.add(d.date);
    }
  }
  const done = new Map<string, string>();
  for (const [key, mark] of state.done) {
    const first = key.indexOf('|');
    const second = first < 0 ? -1 : key.indexOf('|', first + 1);
    if (second > 0) laterInto(done, key.slice(0, second), mark.date);
  }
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
  const treatments = new Map<string, Treatment[]>();
  for (const t of state.treatments) for (const uid of new Set(t.uids)) pushInto(treatments, uid, t);
  const calls = new Map<string, CallRecord[]>();
  for (const c of state.calls.values()) if (c.uid) pushInto(calls, c.uid, c);
  const added = new Map<string, string>();
  return {
    latestDated: (uid, type) => dated.get(`${uid}|${type}`) ?? null,
    trimDates: (uid) => trims.get(uid) ?? NO_DATES,
    latestDone: (mid, uid) => done.get(`${mid}|${uid}`) ?? null,
    openBreeding: (uid) => open.get(uid) ?? null,
    latestBirth: (uid) => births.get(uid) ?? null,
    neverBred: (uid) => !bred.has(uid),
    isDamOfBreeding: (uid) => damsOfBreedings.has(uid),
    latestInspection: (uid) => inspections.get(uid) ?? null,
    latestMiteCheck: (uid) => mites.get(uid) ?? null,
    treatments: (uid) => treatments.get(uid) ?? NONE,
    calls: (uid) => calls.get(uid) ?? NONE,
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

const indexes = new WeakMap<AppState, { length: number; index: CareIndex }>();

/** The state's care index, built again when its log has grown. */
export function careIndex(state: AppState): CareIndex {
  const kept = indexes.get(state);
  if (kept && kept.length === state.log.length) return kept.index;
  const index = buildIndex(state);
  indexes.set(state, { length: state.log.length, index });
  return index;
}
