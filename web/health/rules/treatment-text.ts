// Reading free text for a treatment it names, and noticing one that was never recorded.
import { dayNumber, isDate } from '../../core/dates';
import type { AppState } from '../../core/state/app-state';
import { asText } from '../../core/state/event-data';
import { perState } from '../../core/state/per-state';
import type { Treatment } from '../../core/state/types/health';
import { DOSE_PATTERN, TREATMENT_WORDS } from './treatment-words';

export interface TreatmentMatch {
  key: string;
  /** The word row's label, e.g. "LA-200 (oxytetracycline)". */
  product: string;
  re: RegExp;
  /** The first dose in the text, "<number> <unit>" ("cc" in any case written "cc"), or "". */
  dose: string;
}

function doseIn(text: string): string {
  const m = DOSE_PATTERN.exec(text);
  if (!m) return '';
  const unit = m[2]!.toLowerCase() === 'cc' ? 'cc' : m[2]!;
  return `${m[1]} ${unit}`;
}

/** Every word row the text matches, in table order, each with the text's dose. */
export function treatmentWordMatches(text: string): TreatmentMatch[] {
  const t = String(text ?? '');
  const dose = doseIn(t);
  return TREATMENT_WORDS.filter(([, , re]) => re.test(t)).map(([key, product, re]) => ({ key, product, re, dose }));
}

/** The first word row the text matches, or null. */
export function readsLikeTreatment(text: string): TreatmentMatch | null {
  const t = String(text ?? '');
  const row = TREATMENT_WORDS.find(([, , re]) => re.test(t));
  return row ? { key: row[0], product: row[1], re: row[2], dose: doseIn(t) } : null;
}

/** The treatments naming each animal, indexed once per state (and again when a treatment is saved). */
const treatmentsByUnit = perState((state) => {
  const index = new Map<string, Treatment[]>();
  for (const t of state.treatments) {
    for (const id of new Set(Array.isArray(t.uids) ? t.uids.map(asText) : [])) {
      const list = index.get(id);
      if (list) list.push(t);
      else index.set(id, [t]);
    }
  }
  return index;
}, { changedBy: ['treat'] });

export function treatmentsOf(state: AppState, uid: string): readonly Treatment[] {
  return treatmentsByUnit(state).get(uid) ?? [];
}

function onFile(state: AppState, uid: string, date: string, match: TreatmentMatch): boolean {
  if (!isDate(date)) return false;
  return treatmentsOf(state, uid).some((t) => {
    if (!isDate(t.date) || Math.abs(dayNumber(t.date) - dayNumber(date)) > 1) return false;
    const named = `${asText(t.product)} ${asText(t.active)}`;
    return match.re.test(named) || readsLikeTreatment(named)?.key === match.key;
  });
}

/** The first treatment the text names that the animal has no treatment for within a day of the date, or null. */
export function unrecordedTreatment(state: AppState, uid: string, date: string, text: string): TreatmentMatch | null {
  return treatmentWordMatches(text).find((match) => !onFile(state, uid, date, match)) ?? null;
}
