// Treatments whose withdrawal needs a second look: disagreeing versions,
// blank milk or egg times that now matter, none entered, or none readable.
import { addDays, isDate } from '../../core/dates';
import { NOT_UNIT_KINDS } from '../../core/queries/unit-kinds';
import { isActive } from '../../core/queries/units';
import type { AppState } from '../../core/state/app-state';
import { perState, perStateByKey } from '../../core/state/per-state';
import { asText } from '../../core/state/event-data';
import type { Treatment } from '../../core/state/types/health';
import { isFoodSpecies } from '../food-species';
import { uidsOf, versionsOf, type TreatmentVersionFields } from './versions';
import { readWithdrawalAmount, readHiveRule, unreadableKinds, type Amount, type WithdrawalKind } from './withdrawal-values';

export const DRY_CHECK_DAYS = 60;
export const MISSING_CHECK_DAYS = 60;

function amountText(raw: unknown): string {
  const n: Amount = readWithdrawalAmount(raw);
  if (n === null) return '';
  return n === 'unreadable' ? `?${JSON.stringify(raw)}` : String(n);
}

function hiveText(raw: unknown): string {
  const rule = readHiveRule(raw);
  if (rule === null) return '';
  if (rule === 'unreadable') return `?${JSON.stringify(raw)}`;
  const r = raw as Record<string, unknown>;
  return JSON.stringify([rule.supers, amountText(r.days), amountText(r.max_days), amountText(r.wait_after)]);
}

/** What decides a version's holds: numbers normalised, fields in a fixed order. */
export function versionSignature(v: TreatmentVersionFields): string {
  return [
    asText(v.date), amountText(v.meat_days), amountText(v.milk_hours), amountText(v.egg_days), hiveText(v.honey),
    uidsOf(v).sort().join(','),
  ].join('|');
}

/**
 * Treatments with an earlier version that differs from the current one in what decides the holds;
 * kept per state, as only a treatment (or a new version of one) changes them.
 */
export const changedWithdrawals: (state: AppState) => readonly Treatment[] = perState((state) =>
  state.treatments.filter((t) => {
    const [current, ...earlier] = versionsOf(t);
    const now = versionSignature(current!);
    return earlier.some((v) => versionSignature(v) !== now);
  }), { changedBy: ['treat'] });

export interface BlankCheck {
  uid: string;
  tid: string;
  product: string;
  treated: string;
  on: string;
  kind: 'milk' | 'eggs';
}

/** A treated animal whose blank milk or egg time is checked against the births or laying after it. */
interface BlankAsk extends Omit<BlankCheck, 'on'> {
  /** The last day of the check. */
  last: string;
}

/**
 * Per unit, the dates of the records `dateOf` gives for it (null: not counted), in one pass over
 * the records; only the units asked about are kept.
 */
function datesByUnit<R>(records: Iterable<R>, uids: ReadonlySet<string>, dateOf: (record: R) => [string, string] | null): Map<string, string[]> {
  const out = new Map<string, string[]>();
  if (uids.size === 0) return out;
  for (const record of records) {
    const found = dateOf(record);
    if (!found || !uids.has(found[0])) continue;
    const dates = out.get(found[0]);
    if (dates) dates.push(found[1]);
    else out.set(found[0], [found[1]]);
  }
  return out;
}

/** The earliest of the dates after `from` (or on it, when `fromIncluded`) and up to `to`; null when there is none. */
function earliestBetween(dates: readonly string[] | undefined, from: string, to: string, fromIncluded: boolean): string | null {
  let best: string | null = null;
  for (const d of dates ?? []) if ((fromIncluded ? d >= from : d > from) && d <= to && (best === null || d < best)) best = d;
  return best;
}

const isBlank = (value: unknown): boolean => readWithdrawalAmount(value) === null;

/** The births of each dam. */
const birthDatesOf = (state: AppState, dams: ReadonlySet<string>): Map<string, string[]> =>
  datesByUnit(state.births.values(), dams, (b) => (typeof b.dam === 'string' ? [b.dam, asText(b.date)] : null));

/** The days each flock laid (a readable count above 0). */
const layingDatesOf = (state: AppState, flocks: ReadonlySet<string>): Map<string, string[]> =>
  datesByUnit(state.eggs, flocks, (e) => {
    const count = readWithdrawalAmount(e.count);
    return typeof e.uid === 'string' && typeof count === 'number' && count > 0 ? [e.uid, asText(e.date)] : null;
  });

/**
 * Treatments given as "not in milk" or "not laying" without a time, whose animal then gave birth or laid.
 * The births and the eggs are each gone through once, however many treatments ask.
 */
export function blankWithdrawalChecks(state: AppState, onlyUid?: string): BlankCheck[] {
  const asks: BlankAsk[] = [];
  for (const t of state.treatments) {
    if (state.dryOk.has(t.tid) || (!t.notMilk && !t.notLay)) continue;
    const treated = asText(t.date);
    if (!isDate(treated)) continue;
    const last = addDays(treated, DRY_CHECK_DAYS);
    const base = { tid: t.tid, product: asText(t.product), treated, last };
    for (const uid of uidsOf(t)) {
      if (onlyUid !== undefined && uid !== onlyUid) continue;
      const unit = state.units.get(uid);
      if (!unit || !isActive(unit)) continue;
      if (t.notMilk && isBlank(t.milk_hours)) asks.push({ ...base, uid, kind: 'milk' });
      if (t.notLay && isBlank(t.egg_days)) asks.push({ ...base, uid, kind: 'eggs' });
    }
  }
  if (asks.length === 0) return [];
  const births = birthDatesOf(state, new Set(asks.filter((a) => a.kind === 'milk').map((a) => a.uid)));
  const laying = layingDatesOf(state, new Set(asks.filter((a) => a.kind === 'eggs').map((a) => a.uid)));
  const out: BlankCheck[] = [];
  for (const { tid, product, treated, last, uid, kind } of asks) {
    // A birth on the day of the treatment counts; eggs laid that day were laid before it.
    const on = kind === 'milk'
      ? earliestBetween(births.get(uid), treated, last, true)
      : earliestBetween(laying.get(uid), treated, last, false);
    if (on) out.push({ tid, product, treated, uid, on, kind });
  }
  return out;
}

export interface TreatmentNotice {
  uid: string;
  product: string;
  date: string;
  tid: string;
}

/** The active food animals among the uids, each with the treatment's product and date. */
function noticesFor(state: AppState, t: Treatment, uids: readonly string[] = uidsOf(t)): TreatmentNotice[] {
  const out: TreatmentNotice[] = [];
  for (const uid of uids) {
    const unit = state.units.get(uid);
    if (unit && isActive(unit) && isFoodSpecies(unit.species)) {
      out.push({ uid, product: asText(t.product), date: asText(t.date), tid: t.tid });
    }
  }
  return out;
}

/** Recent treatments of food animals with no withdrawal entered at all. */
function workOutMissing(state: AppState, date: string): TreatmentNotice[] {
  const from = addDays(date, -MISSING_CHECK_DAYS);
  return state.treatments
    .filter((t) => asText(t.date) >= from && isBlank(t.meat_days) && isBlank(t.milk_hours) && isBlank(t.egg_days)
      && readHiveRule(t.honey) === null)
    .flatMap((t) => noticesFor(state, t));
}

export interface UnreadableNotice extends TreatmentNotice {
  kinds: WithdrawalKind[];
}

/** Kinds that change neither a treatment nor whether an animal is active and of a food species. */
export const NOT_TREATED_UNIT_KINDS: readonly string[] = [...NOT_UNIT_KINDS, 'note'];

/** Recent treatments of food animals with no withdrawal entered at all, by date, kept per state. */
export const missingWithdrawals: (state: AppState, date: string) => readonly TreatmentNotice[] =
  perStateByKey(workOutMissing, { unchangedBy: NOT_TREATED_UNIT_KINDS });

/** Treatments of food animals with a withdrawal time (in any version) that can't be read; kept per state. */
export const unreadableWithdrawals: (state: AppState) => readonly UnreadableNotice[] =
  perState(workOutUnreadable, { unchangedBy: NOT_TREATED_UNIT_KINDS });

/** The units named by unreadableWithdrawals; worked out once per state. */
export const unreadableUnits: (state: AppState) => ReadonlySet<string> = perState(
  (state) => new Set(unreadableWithdrawals(state).map((n) => n.uid)),
  { unchangedBy: NOT_TREATED_UNIT_KINDS },
);

function workOutUnreadable(state: AppState): UnreadableNotice[] {
  const out: UnreadableNotice[] = [];
  for (const t of state.treatments) {
    const kinds = new Set<WithdrawalKind>();
    const uids = new Set<string>();
    for (const v of versionsOf(t)) {
      const bad = unreadableKinds(v);
      if (bad.length === 0) continue;
      for (const kind of bad) kinds.add(kind);
      for (const uid of uidsOf(v)) uids.add(uid);
    }
    if (kinds.size === 0) continue;
    for (const notice of noticesFor(state, t, [...uids])) out.push({ ...notice, kinds: [...kinds] });
  }
  return out;
}
