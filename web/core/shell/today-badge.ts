import { localToday } from '../dates';
import { appState } from '../store/records';
import { service } from './service-registry';

/** The number of today's care tasks that are late or due, as a badge; empty at 0. */
export function todayBadge(): string {
  const lateOrDueCount = service('lateOrDueCount');
  if (!lateOrDueCount) return '';
  const n = lateOrDueCount(appState, localToday());
  return n ? ` <span class="badge">${n}</span>` : '';
}
