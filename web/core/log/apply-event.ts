import { isParentDevice, isRestricted } from '../authority/device-authority';
import { KIND_RULES } from '../authority/kind-rules';
import { KIND_HANDLERS } from '../records';
import type { AppState } from '../state/app-state';
import type { LogEvent } from './event';

/** True when the guards that come before every kind's case let the event through. */
function passesGuards(state: AppState, ev: LogEvent): boolean {
  const device = state.devices.get(ev.dev);
  if (device?.retired !== undefined && ev.at > device.retired && ev.kind !== 'device.set') return false;
  switch (KIND_RULES.get(ev.kind)) {
    case 'parent':
      return isParentDevice(state, ev.dev);
    case 'restricted':
      return !isRestricted(state, ev);
    case 'treat':
      return device?.treat === true || !isRestricted(state, ev);
    default:
      return true;
  }
}

/** Applies one event to the state in place; a refused or unknown event changes nothing. */
export function applyEvent(state: AppState, ev: LogEvent): void {
  const handler = KIND_HANDLERS.get(ev.kind);
  if (!handler || !passesGuards(state, ev)) return;
  try {
    handler(state, ev.data ?? {}, ev);
  } catch {
    // Replay never stops on one event: handlers coerce or ignore bad fields,
    // and whatever still slips through is passed over like an unknown kind.
  }
}
