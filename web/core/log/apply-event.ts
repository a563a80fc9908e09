import { isParentDevice, isRestricted } from '../authority/device-authority';
import { KIND_RULES, type KindRule } from '../authority/kind-rules';
import { KIND_HANDLERS } from '../records';
import { checkedData } from '../records/checked-data';
import type { KindHandler } from '../records/kind-table';
import type { AppState } from '../state/app-state';
import type { LogEvent } from './event';

interface KindCase {
  handler: KindHandler;
  rule: KindRule | undefined;
}

/** Each kind's case and authority rule, found with one look-up per event. */
const KIND_CASES: ReadonlyMap<string, KindCase> = new Map(
  [...KIND_HANDLERS].map(([kind, handler]) => [kind, { handler, rule: KIND_RULES.get(kind) }]),
);

/** True when the guards that come before every kind's case let the event through. */
function passesGuards(state: AppState, ev: LogEvent, rule: KindRule | undefined): boolean {
  const device = state.devices.get(ev.dev);
  if (device?.retired !== undefined && ev.at > device.retired && ev.kind !== 'device.set') return false;
  switch (rule) {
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
  const kindCase = KIND_CASES.get(ev.kind);
  if (!kindCase || !passesGuards(state, ev, kindCase.rule)) return;
  try {
    kindCase.handler(state, checkedData(ev.kind, ev.data ?? {}), ev);
  } catch {
    // Replay never stops on one event: fields of the wrong type are left out before the case
    // runs, handlers coerce or ignore the rest, and whatever still slips through is passed
    // over like an unknown kind.
  }
}
