// Whether this device may fix an entry itself, must ask a parent, or neither.
import { editTimeLeft } from '../authority/device-authority';
import { isParentMode } from '../authority/parent-mode';
import type { LogEvent } from '../log/event';
import { VOIDABLE_KINDS } from '../log/voidable-kinds';
import type { AppState } from '../state/app-state';
import { perState } from '../state/per-state';
import { appState, deviceId } from '../store/records';

export type FixMode = 'direct' | 'request';

export function fixMode(ev: LogEvent | null | undefined, state: AppState = appState): FixMode | null {
  if (!ev || !VOIDABLE_KINDS.has(ev.kind) || state.voided.has(ev.id)) return null;
  if (isParentMode(state)) return 'direct';
  if (ev.kind === 'treat' && state.devices.get(deviceId())?.treat !== true) return null;
  if (ev.dev === deviceId() && editTimeLeft(ev.at) > 0) return 'direct';
  return 'request';
}

export function canFix(ev: LogEvent | null | undefined, state: AppState = appState): boolean {
  return fixMode(ev, state) !== null;
}

/** "<device>|<event id>" of every request still waiting, gathered once per farm state. */
const waitingTargets = perState((state) => {
  const keys = new Set<string>();
  for (const req of state.changeReqs.values()) if (req.status === 'waiting') keys.add(`${req.dev}|${req.target}`);
  return keys;
});

/** This device already asked a parent to change the event and no answer came yet. */
export function hasWaitingRequest(eventId: string, state: AppState = appState): boolean {
  return waitingTargets(state).has(`${deviceId()}|${eventId}`);
}
