// How a machine's meter, fuel and typed amounts read on this farm: metric farms see km and litres,
// others miles and gallons; the numbers are kept as typed.
import type { AppState } from '../../core/state/app-state';
import type { Equipment } from '../../core/state/types/equipment';
import { centsOf, fromCents } from '../../shared/money/cents';
import { MONEY, typedNumber } from '../../shared/typed-number';

const metric = (state: AppState): boolean => state.farm.units === 'metric';

export function meterUnitShort(state: AppState, machine: Pick<Equipment, 'meter'>): string {
  if (machine.meter === 'miles') return metric(state) ? 'km' : 'mi';
  return 'h';
}

export function meterUnitWord(state: AppState, machine: Pick<Equipment, 'meter'>): string {
  if (machine.meter === 'miles') return metric(state) ? 'km' : 'miles';
  return 'hours';
}

export function fuelUnit(state: AppState): string {
  return metric(state) ? 'L' : 'gal';
}

/** A typed amount of dollars: null when empty, the amount to the cent when 0 or more, else NaN. */
export function parseAmount(text: string): number | null {
  const n = typedNumber(text, MONEY);
  if (n === null || Number.isNaN(n)) return n;
  return fromCents(centsOf(n) ?? 0);
}

const collator = new Intl.Collator(undefined, { numeric: true, sensitivity: 'base' });

/** The machines by name (numbers in names in their counting order), then by id. */
export function machineList(machines: Iterable<Equipment>): Equipment[] {
  return [...machines].sort((a, b) => collator.compare(a.name, b.name) || (a.eid < b.eid ? -1 : a.eid > b.eid ? 1 : 0));
}

