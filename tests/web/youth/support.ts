import type { LogEvent } from '../../../web/core/log/event';
import { pc } from '../business/money/support';

export { buy, feed, money, pc, ration, stateOf, unit } from '../business/money/support';

export const person = (pid: string, data: Record<string, unknown> = {}): LogEvent =>
  pc('person.set', { pid, name: pid, role: 'youth', active: true, program: '4-H', ...data });
export const project = (prj: string, pid: string, uids: string[], data: Record<string, unknown> = {}): LogEvent =>
  pc('project.set', { prj, pid, name: prj, species: 'goat', uids, active: true, ...data });
export const activity = (aid: string, pid: string, data: Record<string, unknown> = {}): LogEvent =>
  pc('activity.set', { aid, pid, date: '2026-03-01', hours: 1, category: 'project', text: '', uid: null, ...data });
