// The helpers' medical entries a parent has still to acknowledge. The candidates (medical events
// from the rules cut-off on) are kept in an index of the record log that an append only extends;
// who wrote them, voids and acknowledgements are read when asked.
import { isParentDevice, RULES_CUTOFF } from '../../core/authority/device-authority';
import type { LogEvent } from '../../core/log/event';
import type { AppState } from '../../core/state/app-state';
import { medicalText } from './medical-text';
import { firstIndex } from '../../shared/sorted/first-index';

const MEDICAL_KINDS: ReadonlySet<string> = new Set(['health', 'treat', 'task.done']);

interface Candidates {
  length: number;
  events: LogEvent[];
}

const byLog = new WeakMap<readonly LogEvent[], Candidates>();

/**
 * The medical events of a state's log (in time order) from the cut-off on, in log order; extended by
 * what was appended.
 */
export function medicalCandidates(log: readonly LogEvent[]): readonly LogEvent[] {
  let kept = byLog.get(log);
  if (!kept || kept.length > log.length) {
    // Years of history before the cut-off are passed over at once.
    kept = { length: firstIndex(log, (ev) => String(ev.at) < RULES_CUTOFF), events: [] };
    byLog.set(log, kept);
  }
  for (let i = kept.length; i < log.length; i++) {
    const ev = log[i]!;
    if (MEDICAL_KINDS.has(ev.kind) && String(ev.at) >= RULES_CUTOFF && medicalText(ev) !== '') kept.events.push(ev);
  }
  kept.length = log.length;
  return kept.events;
}

/** The events to acknowledge, in record-log order; none while the farm has the feature off. */
export function helperMedicalEntries(state: AppState): LogEvent[] {
  if (state.farm.medAck === false) return [];
  return medicalCandidates(state.log).filter((ev) =>
    !state.voided.has(ev.id) && !state.medAcked.has(ev.id) && !isParentDevice(state, ev.dev));
}
