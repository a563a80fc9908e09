// How the printed records show values: dates, sex, species, names, statuses, withdrawals and weights.
import { usDate } from '../../core/dates';
import { LB_PER_KG, OZ_PER_KG, unitName } from '../../core/queries';
import type { AppState } from '../../core/state/app-state';
import { asText } from '../../core/state/event-data';
import type { Treatment } from '../../core/state/types/health';
import type { Unit } from '../../core/state/unit-types';
import { speciesPack, statusLabel } from '../../animals';

export const printDate = (d: string | null | undefined): string => usDate(d);

export function sexWord(sex: string): string {
  return sex === 'F' ? 'Female' : sex === 'M' ? 'Male' : '';
}

export function speciesText(species: string): string {
  return speciesPack(species)?.label ?? species;
}

/** The unit an id names: "?" for an id of no unit, "" for no id. */
export function nameOfId(state: AppState, id: string | null | undefined): string {
  if (!id) return '';
  return unitName(state.units.get(id) ?? null);
}

/** "Active", "Processed", "Sold 05/01/2026". */
export function statusText(unit: Unit): string {
  if (unit.status === 'active') return 'Active';
  const word = statusLabel(unit.status);
  const date = printDate(unit.statusDate);
  return date ? `${word} ${date}` : word;
}

/** A withdrawal time as given: a number or a text; nothing else. */
const amount = (value: unknown): string =>
  typeof value === 'string' || (typeof value === 'number' && Number.isFinite(value)) ? asText(value).trim() : '';

/** "meat 5 d, milk 96 h, eggs 7 d": the parts the treatment gives. */
export function withdrawalText(t: Treatment): string {
  const parts: string[] = [];
  const meat = amount(t.meat_days);
  const milk = amount(t.milk_hours);
  const eggs = amount(t.egg_days);
  if (meat) parts.push(`meat ${meat} d`);
  if (milk) parts.push(`milk ${milk} h`);
  if (eggs) parts.push(`eggs ${eggs} d`);
  return parts.join(', ');
}

const rounded = (value: number, places: number): string => String(Number(value.toFixed(places)));

/** Kilograms to 0.01 on a metric farm; else ounces below 2 lb, pounds to 0.1 from there. */
export function weightText(kg: number, metric: boolean): string {
  if (metric) return `${rounded(kg, 2)} kg`;
  const lb = kg * LB_PER_KG;
  if (lb < 2) return `${Math.round(kg * OZ_PER_KG)} oz`;
  return `${rounded(lb, 1)} lb`;
}

export const capitalised = (text: string): string => text.charAt(0).toUpperCase() + text.slice(1);

export const joinFilled = (parts: readonly string[], sep: string): string => parts.filter((p) => p !== '').join(sep);
