// What the record book and the worksheet both read from a member's records of a period.
import { addDays, daysBetween } from '../../core/dates';
import type { AppState } from '../../core/state/app-state';
import type { Breeding, Birth } from '../../core/state/types/breeding';
import type { Treatment } from '../../core/state/types/health';
import type { HealthEntry } from '../../core/state/types/animals';
import type { Activity, Person } from '../../core/state/types/people';
import type { Unit } from '../../core/state/unit-types';
import type { RecordBookData } from '../book-data';

const inPeriod = (data: RecordBookData, date: string): boolean => date >= data.from && date <= data.to;

/** The unit of the farm's first feed, else lb. */
export function feedUnit(state: AppState): string {
  const first = state.feeds.values().next();
  return first.done ? 'lb' : first.value.unit || 'lb';
}

export interface BookTreatment {
  t: Treatment;
  /** The chosen animals among the treatment's. */
  units: Unit[];
}

/** Treatments dated in the period that name a chosen animal, oldest first. */
export function periodTreatments(state: AppState, data: RecordBookData): BookTreatment[] {
  const chosen = new Map(data.units.map((u) => [u.uid, u]));
  const out: BookTreatment[] = [];
  for (const t of state.treatments) {
    if (!inPeriod(data, t.date)) continue;
    const units = t.uids.map((uid) => chosen.get(uid)).filter((u): u is Unit => u !== undefined);
    if (units.length) out.push({ t, units });
  }
  return out.sort((a, b) => (a.t.date < b.t.date ? -1 : a.t.date > b.t.date ? 1 : 0));
}

/** The meat withdrawal days of a treatment, or null when none is set. */
export function meatDays(t: Treatment): number | null {
  const days = typeof t.meat_days === 'number' ? t.meat_days : typeof t.meat_days === 'string' && t.meat_days.trim() !== '' ? Number(t.meat_days) : NaN;
  return Number.isFinite(days) ? days : null;
}

/** The day the meat is clear: the treatment date plus the withdrawal days plus one. */
export function meatClear(t: Treatment): string {
  const days = meatDays(t);
  return days === null ? '' : addDays(t.date, days + 1);
}

/** The chosen animals' health entries dated in the period. */
export function periodHealth(data: RecordBookData): { unit: Unit; entry: HealthEntry }[] {
  const out: { unit: Unit; entry: HealthEntry }[] = [];
  for (const unit of data.units) for (const entry of unit.health ?? []) if (inPeriod(data, entry.date)) out.push({ unit, entry });
  return out.sort((a, b) => (a.entry.date < b.entry.date ? -1 : a.entry.date > b.entry.date ? 1 : 0));
}

/** Breedings of a chosen female dated in the period, with their birth record. */
export function periodBreedings(state: AppState, data: RecordBookData): { b: Breeding; dam: Unit; birth: Birth | null }[] {
  const chosen = new Map(data.units.map((u) => [u.uid, u]));
  const out: { b: Breeding; dam: Unit; birth: Birth | null }[] = [];
  for (const b of state.breedings.values()) {
    const dam = chosen.get(b.dam);
    if (!dam || !inPeriod(data, b.date)) continue;
    out.push({ b, dam, birth: b.birthId ? state.births.get(b.birthId) ?? null : null });
  }
  return out.sort((a, b) => (a.b.date < b.b.date ? -1 : a.b.date > b.b.date ? 1 : 0));
}

const QA_WORDS = /(^|[^A-Za-z0-9])(qa|yqca|quality assurance)(?![A-Za-z0-9])/i;

/** A lesson whose text holds qa, yqca or quality assurance as whole words. */
export function hasQaLesson(acts: readonly Activity[]): boolean {
  return acts.some((a) => a.category === 'lesson' && QA_WORDS.test(a.text));
}

/** A chosen animal is cattle or a goat: these call for a quality-assurance lesson. */
export const needsQaLesson = (units: readonly Unit[]): boolean => units.some((u) => u.species === 'cattle' || u.species === 'goat');

/** Whole calendar years in the programme on the period's start, counting the first year; null without a first year. */
export function yearsInProgram(person: Person, from: string): number | null {
  const start = typeof person.startYear === 'number' ? person.startYear : Number(person.startYear);
  if (!Number.isInteger(start) || start <= 0) return null;
  return Number(from.slice(0, 4)) - start + 1;
}

/** The date the animal came to the farm, else its birth (`born` true), else null. */
export function acquiredOf(unit: Unit): { date: string; born: boolean } | null {
  if (unit.acquired) return { date: unit.acquired, born: false };
  if (unit.birth) return { date: unit.birth, born: true };
  return null;
}

/** The day days owned are counted to: the period's end or today, whichever is earlier. */
export const ownedUntil = (data: RecordBookData, today: string): string => (data.to < today ? data.to : today);

/** Days from the date the animal came (else its birth) to the count's end; null when neither is known. */
export function daysOwned(unit: Unit, until: string): number | null {
  const came = acquiredOf(unit);
  return came ? daysBetween(came.date, until) : null;
}

/** The activity entries of the given categories, oldest first. */
export function actsOf(data: RecordBookData, categories: readonly string[]): Activity[] {
  const wanted = new Set(categories);
  return data.acts.filter((a) => wanted.has(a.category));
}

/** Hours of the entries of one category. */
export const hoursOf = (data: RecordBookData, category: string): number => data.hours[category] ?? 0;
