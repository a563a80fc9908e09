// How a job's state reads on this farm: chips per state, and its "why" with km and short dates.
import { shortDate } from '../../core/dates';
import type { AppState } from '../../core/state/app-state';
import type { JobState, JobStatus } from './job-states';

export const JOB_STATE_CHIPS: Readonly<Record<JobState, { word: string; cls: string }>> = {
  due: { word: 'Due', cls: 'jdue' },
  soon: { word: 'Soon', cls: 'jsoon' },
  ok: { word: 'OK', cls: 'jok' },
  unset: { word: 'No interval', cls: 'junset' },
};

/** Kinds that only get a fuel card once they have a fill-up. */
export const NO_FUEL_KINDS: ReadonlySet<string> = new Set(['trailer', 'fence', 'incubator']);

/** The job's why, " mi" read as " km" for an odometer on a metric farm, dates as short dates. */
export function jobDueText(state: AppState, job: JobStatus, today: string): string {
  let text = job.why;
  if (job.meter === 'miles' && state.farm.units === 'metric') text = text.replace(/ mi\b/g, ' km');
  return text.replace(/\d{4}-\d{2}-\d{2}/g, (d) => shortDate(d, today));
}
