// Where each service job of a machine stands: due by date, by hours or miles, or whichever comes
// first, with a projected date for a meter-based job from the machine's recent use.
import { addDays, daysBetween } from '../../core/dates';
import type { Equipment, ServiceDone } from '../../core/state/types/equipment';
import { currentMeter, meterPerDay } from './meter';

export type JobState = 'due' | 'soon' | 'ok' | 'unset';

export interface JobStatus {
  eid: string;
  jid: string;
  name: string;
  job: string;
  kind: string;
  meter: Equipment['meter'];
  now: number | null;
  state: JobState;
  dueDate: string | null;
  dueMeter: number | null;
  why: string;
}

/** Days ahead within which a job counts as coming up. */
const SOON_DAYS = 14;
/** The share of a meter interval before the due meter from which a job counts as coming up. */
const SOON_SHARE = 0.1;
export const UNSET_TEXT = "No interval yet - add one from the owner's manual";

function lastDone(machine: Equipment, jid: string): ServiceDone | null {
  let last: ServiceDone | null = null;
  for (const d of machine.done) if (d.jid === jid && (last === null || d.date >= last.date)) last = d;
  return last;
}

const earlier = (a: string | null, b: string | null): string | null => (a === null ? b : b === null || a <= b ? a : b);

/** One state per job of the machine that is not gone, on the date. */
export function jobStates(machine: Equipment, date: string): JobStatus[] {
  const now = currentMeter(machine);
  const perDay = meterPerDay(machine, date);
  const unit = machine.meter === 'miles' ? 'mi' : 'h';
  const states: JobStatus[] = [];
  for (const job of machine.jobs) {
    if (job.gone) continue;
    const base = { eid: machine.eid, jid: job.jid, name: machine.name, job: job.title, kind: machine.kind, meter: machine.meter, now };
    const every = job.every !== null && machine.meter !== 'none' ? job.every : null;
    if (!job.days && every === null) {
      states.push({ ...base, state: 'unset', dueDate: null, dueMeter: null, why: UNSET_TEXT });
      continue;
    }
    const last = lastDone(machine, job.jid);
    const baseDate = last?.date ?? machine.added;
    const baseMeter = last?.meter ?? machine.readings[0]?.value ?? null;
    const byDays = job.days ? addDays(baseDate, job.days) : null;
    const dueMeter = every !== null && baseMeter !== null ? baseMeter + every : null;
    let projected: string | null = null;
    if (dueMeter !== null && now !== null) {
      if (now >= dueMeter) projected = date;
      else if (perDay !== null) projected = addDays(date, Math.ceil((dueMeter - now) / perDay));
    }
    const dueDate = earlier(byDays, projected);
    const meterReached = (mark: number): boolean => dueMeter !== null && now !== null && now >= mark;
    let state: JobState = 'ok';
    if (meterReached(dueMeter ?? Infinity) || (byDays !== null && byDays <= date)) state = 'due';
    else if (meterReached((dueMeter ?? Infinity) - SOON_SHARE * (every ?? 0)) || (dueDate !== null && daysBetween(date, dueDate) <= SOON_DAYS)) state = 'soon';
    const why: string[] = [];
    if (dueMeter !== null) why.push(now !== null ? `${Math.round(now)} of ${Math.round(dueMeter)} ${unit}` : `at ${Math.round(dueMeter)} ${unit}`);
    if (byDays !== null) why.push(`by ${byDays}`);
    states.push({ ...base, state, dueDate, dueMeter, why: why.join(' · ') });
  }
  return states;
}

/** The due and coming-up jobs of the machines in use: due first, then by date, a missing date last. */
export function dueJobs(machines: Iterable<Equipment>, date: string): JobStatus[] {
  const found: JobStatus[] = [];
  for (const m of machines) if (!m.retired) for (const s of jobStates(m, date)) if (s.state === 'due' || s.state === 'soon') found.push(s);
  const rank = (s: JobStatus): number => (s.state === 'due' ? 0 : 1);
  return found.sort((a, b) => rank(a) - rank(b) || (a.dueDate === b.dueDate ? 0 : a.dueDate === null ? 1 : b.dueDate === null ? -1 : a.dueDate < b.dueDate ? -1 : 1));
}
