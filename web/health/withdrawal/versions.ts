// A treatment and its earlier versions, as the holds read them.
import { asText } from '../../core/state/event-data';
import type { Treatment } from '../../core/state/types/health';
import type { VersionFields } from './withdrawal-values';

export interface TreatmentVersionFields extends VersionFields {
  tid?: unknown;
  uids?: unknown;
  product?: unknown;
}

/** The treatment itself first, then its earlier versions in order. */
export function versionsOf(t: Treatment): TreatmentVersionFields[] {
  const alt = (t as { alt?: unknown }).alt;
  return [t as TreatmentVersionFields, ...(Array.isArray(alt) ? (alt as TreatmentVersionFields[]) : [])];
}

export function uidsOf(v: TreatmentVersionFields): string[] {
  return Array.isArray(v.uids) ? v.uids.map(asText) : [];
}

/** Every unit named in any version of any treatment, in order of first mention. */
export function treatedUids(treatments: readonly Treatment[]): string[] {
  const seen = new Set<string>();
  for (const t of treatments) for (const v of versionsOf(t)) for (const uid of uidsOf(v)) seen.add(uid);
  return [...seen];
}
