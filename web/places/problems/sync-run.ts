// A sync run after a report, note, take or fix: when sync is set up; its failure is ignored, the
// event is already in the record log and goes with the next run.
import { service } from '../../core/shell/service-registry';

export function syncSoon(): void {
  try {
    void Promise.resolve(service('syncNow')?.()).catch(() => {});
  } catch {
    // ignored: the next run carries it
  }
}
