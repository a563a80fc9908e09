// Whether a youth's YQCA certificate is missing, run out or running out soon.
import { addDays, isDate } from '../core/dates';
import { isActive } from '../core/queries/units';
import type { AppState } from '../core/state/app-state';
import { isMarketPurpose, MARKET_SPECIES } from './project-rules';
import { projectsOf } from '../core/queries/projects';

export const YQCA_VALID_DAYS = 365;
export const YQCA_WARN_DAYS = 30;

export interface YqcaState {
  state: 'missing' | 'expired' | 'soon';
  /** The day the certificate runs out; null when there is none. */
  until: string | null;
}

function needsCertificate(state: AppState, pid: string): boolean {
  const inProjects = new Set(projectsOf(state, pid).flatMap((p) => p.uids));
  for (const unit of state.units.values()) {
    if (!isActive(unit) || !MARKET_SPECIES.includes(unit.species) || !isMarketPurpose(unit.purpose)) continue;
    if (unit.owner === pid || inProjects.has(unit.uid)) return true;
  }
  return false;
}

/** The certificate state of an active youth with a market animal of their own or in an active project; else null. */
export function yqcaStatus(state: AppState, pid: string, today: string): YqcaState | null {
  const person = state.people.get(pid);
  if (!person || person.role !== 'youth' || !person.active) return null;
  if (!needsCertificate(state, pid)) return null;
  if (!isDate(person.yqca)) return { state: 'missing', until: null };
  const until = addDays(person.yqca, YQCA_VALID_DAYS);
  if (until < today) return { state: 'expired', until };
  if (until <= addDays(today, YQCA_WARN_DAYS)) return { state: 'soon', until };
  return null;
}
