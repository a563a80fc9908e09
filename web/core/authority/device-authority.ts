// Who may change what: the parent test, the cut-off and the 24-hour rule.
import { clockNow } from '../clock';
import type { LogEvent } from '../log/event';
import type { AppState } from '../state/app-state';
import type { Device } from '../state/types/devices';

export const MAX_PARENT_PHONES = 2;
export const RULES_CUTOFF = '2026-10-30T00:00';
export const EDIT_WINDOW_MS = 86_400_000;

function isLiveParentCapable(d: Device): boolean {
  return !d.retired && (d.kind === 'pc' || d.parent);
}

function hasLiveParentCapable(state: AppState): boolean {
  for (const d of state.devices.values()) if (isLiveParentCapable(d)) return true;
  return false;
}

export function isParentDevice(state: AppState, deviceId: string): boolean {
  const d = state.devices.get(deviceId);
  if (!d) return !hasLiveParentCapable(state);
  if (d.retired) return false;
  if (d.kind === 'pc') return d.parent || !(d.pid !== null && state.people.get(d.pid)?.role === 'youth');
  if (d.parent) return true;
  return !hasLiveParentCapable(state);
}

/** From the cut-off on, an event of a device that is not a parent device is restricted. */
export function isRestricted(state: AppState, ev: LogEvent): boolean {
  return ev.at >= RULES_CUTOFF && !isParentDevice(state, ev.dev);
}

function msOf(time: string | number): number {
  return typeof time === 'number' ? time : Date.parse(time);
}

/** The event was written by deviceId less than 24 hours after time (earlier counts too). */
export function ownWithin24h(deviceId: string | null | undefined, time: string | null | undefined, ev: LogEvent): boolean {
  if (!deviceId || deviceId !== ev.dev || !time) return false;
  return Date.parse(ev.at) - Date.parse(time) < EDIT_WINDOW_MS;
}

export function mayChange(record: { dev?: unknown; at?: unknown }, deviceId: string, parent: boolean, now: string | number): boolean {
  if (parent) return true;
  if (record.dev !== deviceId || typeof record.at !== 'string') return false;
  return msOf(now) - Date.parse(record.at) < EDIT_WINDOW_MS;
}

/** Milliseconds before the time is 24 hours old by the app clock, never below 0. */
export function editTimeLeft(time: string): number {
  const left = Date.parse(time) + EDIT_WINDOW_MS - clockNow();
  return Number.isFinite(left) && left > 0 ? left : 0;
}

export function formatTimeLeft(ms: number): string {
  if (ms >= 3_600_000) return `${Math.floor(ms / 3_600_000)} h ${Math.floor((ms % 3_600_000) / 60_000)} min`;
  return `${Math.max(1, Math.ceil(ms / 60_000))} min`;
}
