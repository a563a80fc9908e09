// The farm's own medicine list.
import { localDateOf } from '../../dates';
import type { EventData, LogEvent } from '../../log/event';
import type { AppState } from '../../state/app-state';
import { asText, cutText, idOf, isRecord, nonNegativeOrNull, positiveOrNull, textOrNull } from '../../state/event-data';
import type { DoseRate, MyProduct } from '../../state/types/health';
import type { KindTable } from '../kind-table';
import { recordMaker } from '../../log/new-record';

/** Text fields with their longest length. */
const TEXT_FIELDS = [['active', 120], ['route', 40], ['dose', 80], ['vet', 80], ['note', 300]] as const;
const WITHDRAWALS = ['meat_days', 'milk_hours', 'egg_days'] as const;

function doseRate(value: unknown): DoseRate | null {
  if (!isRecord(value)) return null;
  const amt = positiveOrNull(value.amt);
  const per = positiveOrNull(value.per);
  if (amt === null || per === null) return null;
  return { amt, unit: cutText(value.unit, 12) || 'mL', per, perUnit: value.perUnit === 'kg' ? 'kg' : 'lb' };
}

function uniqueTexts(items: readonly unknown[]): string[] {
  return [...new Set(items.map(asText))];
}

/** The data's value; the stored one when left out (and, for texts, when null). */
function given(data: EventData, key: string, stored: unknown, nullFallsBack: boolean): unknown {
  const value = data[key];
  return value === undefined || (nullFallsBack && value === null) ? stored : value;
}

function setProduct(state: AppState, data: EventData, ev: LogEvent): void {
  const id = idOf(data.id);
  if (id === null) return;
  if (data.removed) {
    state.myProducts.delete(id);
    return;
  }
  const stored = state.myProducts.get(id);
  const name = cutText(asText(given(data, 'name', stored?.name, true)).trim(), 80);
  if (name === '') return;
  const species = data.speciesSet && Array.isArray(data.species)
    ? uniqueTexts(data.species)
    : uniqueTexts([...(stored?.species ?? []), ...(Array.isArray(data.species) ? data.species : [])]);
  const product: MyProduct = {
    id,
    name,
    active: '',
    route: '',
    species,
    dose: '',
    rate: doseRate(given(data, 'rate', stored?.rate, false)),
    meat_days: null,
    milk_hours: null,
    egg_days: null,
    vet: '',
    note: '',
    entered: textOrNull(data.entered) ?? stored?.entered ?? localDateOf(ev.at),
  };
  for (const [key, max] of TEXT_FIELDS) product[key] = cutText(given(data, key, stored?.[key], true), max);
  for (const key of WITHDRAWALS) product[key] = nonNegativeOrNull(given(data, key, stored?.[key], false));
  state.myProducts.set(id, product);
}

/** The fields a product record carries; fields left out keep their stored values. */
export interface MyProductSet {
  id: string;
  name?: string;
  active?: string;
  route?: string;
  dose?: string;
  rate?: DoseRate | null;
  meat_days?: number | null;
  milk_hours?: number | null;
  egg_days?: number | null;
  vet?: string;
  note?: string;
  entered?: string;
  species?: string[];
  /** The species list replaces the stored one (else the given species are added). */
  speciesSet?: boolean;
  removed?: boolean;
}

/** One of the farm's own medicines, added, changed or removed. */
export const myprodSet = recordMaker<MyProductSet>('myprod.set');

export const myProductKinds: KindTable = {
  'myprod.set': setProduct,
};
