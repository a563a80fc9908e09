// Change requests as a parent reads them.
import { LB_PER_KG } from '../queries/weight-units';
import type { AppState } from '../state/app-state';
import { isRecord } from '../state/event-data';
import { appState } from '../store/records';

/** Fields a parent doesn't need to read: ids, links and inner records. */
const HIDDEN_FIELDS: ReadonlySet<string> = new Set([
  'uid', 'bid', 'id', 'fid', 'tid', 'mid', 'src', 'item', 'prj', 'paidBy', 'photo', 'pid', 'species', 'per',
]);

function shown(value: unknown): boolean {
  return value !== null && value !== undefined && value !== '' && typeof value !== 'object';
}

/** The data's fields as "key: value" joined by " · ". */
export function changeSummary(data: unknown, state: AppState = appState): string {
  if (!isRecord(data)) return '';
  const parts: string[] = [];
  for (const [key, value] of Object.entries(data)) {
    if (HIDDEN_FIELDS.has(key) || !shown(value)) continue;
    if (key === 'kg' && typeof value === 'number') parts.push(`weight: ${roundedWeight(value, state)}`);
    else parts.push(`${key}: ${String(value)}`);
  }
  return parts.join(' · ');
}

function roundedWeight(kg: number, state: AppState): string {
  if (state.farm.units === 'metric') return `${Math.round(kg * 100) / 100} kg`;
  return `${Math.round(kg * LB_PER_KG * 100) / 100} lb`;
}

/** The asking device's name, else its person's name, else "a phone". */
export function deviceLabel(dev: string, state: AppState = appState): string {
  const device = state.devices.get(dev);
  if (device?.name) return device.name;
  const person = device?.pid ? state.people.get(device.pid) : undefined;
  return person?.name || 'a phone';
}
