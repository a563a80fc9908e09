import { recordMaker } from '../../log/new-record';
import { localDateOf } from '../../dates';
import type { EventData, LogEvent } from '../../log/event';
import type { AppState } from '../../state/app-state';
import { asText, cutText, isEmptyValue, isGiven, textOrNull, toNumber } from '../../state/event-data';
import type { Equipment } from '../../state/types/equipment';
import { keepNamedPlace } from '../named-places';

function priceOrNull(value: unknown): number | null {
  const n = toNumber(value);
  return isEmptyValue(value) || Number.isNaN(n) ? null : n;
}

function setMachine(state: AppState, data: EventData, ev: LogEvent): void {
  const eid = asText(data.eid);
  if (!eid) return;
  const stored = state.equip.get(eid);
  const text = (key: 'kind' | 'make' | 'model' | 'serial' | 'location', fallback: string): string =>
    isGiven(data, key) ? asText(data[key]) : (stored?.[key] ?? fallback);
  const meter = isGiven(data, 'meter') ? data.meter : stored?.meter;
  state.equip.set(eid, {
    eid,
    name: isGiven(data, 'name') ? cutText(data.name, 80) : (stored?.name ?? ''),
    kind: text('kind', 'tool'),
    make: text('make', ''),
    model: text('model', ''),
    serial: text('serial', ''),
    photo: isGiven(data, 'photo') ? textOrNull(data.photo) : (stored?.photo ?? null),
    location: text('location', ''),
    meter: meter === 'hours' || meter === 'miles' ? meter : 'none',
    bought: isGiven(data, 'bought') ? textOrNull(data.bought) : (stored?.bought ?? null),
    price: isGiven(data, 'price') ? priceOrNull(data.price) : (stored?.price ?? null),
    notes: isGiven(data, 'notes') ? cutText(data.notes, 1000) : (stored?.notes ?? ''),
    added: stored?.added ?? (asText(data.date) || localDateOf(ev.at)),
    retired: isGiven(data, 'retired') ? textOrNull(data.retired) : (stored?.retired ?? null),
    jobs: stored?.jobs ?? [],
    readings: stored?.readings ?? [],
    done: stored?.done ?? [],
    repairs: stored?.repairs ?? [],
    fuel: stored?.fuel ?? [],
    parts: stored?.parts ?? [],
  } satisfies Equipment);
  if (isGiven(data, 'location')) keepNamedPlace(state, ev, data.location);
}

export const machineKinds = {
  'equip.set': setMachine,
};

export const equipSet = recordMaker<{ eid: string } & EventData>('equip.set');
