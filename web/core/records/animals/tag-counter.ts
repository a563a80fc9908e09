import type { EventData } from '../../log/event';
import { idOf, isSafeKey, readNumber } from '../../state/event-data';
import type { FarmSettings } from '../../state/farm-settings';

/** Moves the farm's tag counter of `seqKey` past `seqUsed` (never back). */
export function advanceTagCounter(farm: FarmSettings, data: EventData): void {
  const key = idOf(data.seqKey);
  if (key === null || !isSafeKey(key)) return;
  const counters = farm.nextSeq;
  const present = Object.hasOwn(counters, key) ? (readNumber(counters[key]) ?? 1) : 1;
  counters[key] = Math.max(present, (readNumber(data.seqUsed) ?? 0) + 1);
}
