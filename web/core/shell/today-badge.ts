import { localToday } from '../dates';
import { appState } from '../store/records';
import { service } from './service-registry';

/** The number of today's care tasks that are late or due, as a badge; empty at 0. */
export function todayBadge(): string {
  const farmTasks = service('farmTasks');
  const taskState = service('taskState');
  if (!farmTasks || !taskState) return '';
  const today = localToday();
  const n = farmTasks(appState, today).filter((task) => {
    const state = taskState(task, today);
    return state === 'late' || state === 'due';
  }).length;
  return n ? ` <span class="badge">${n}</span>` : '';
}
