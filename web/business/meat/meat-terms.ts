// The fixed words and numbers of meat batches: feed lead time, processing ages, sale kinds and the
// readers of head-count reasons.
import type { UnitSystem } from '../../core/queries/weight-units';
import { LB_PER_KG, toDisplayWeight, weightUnit } from '../../core/queries/weight-units';

/** A batch's own feed counts from this many days before the birds arrive. */
export const FEED_LEAD_DAYS = 14;

export interface ProcessingAge {
  days: number;
  why: string;
}

export const PROCESSING_AGE: Readonly<Record<'poultry' | 'rabbit', ProcessingAge>> = {
  poultry: { days: 56, why: 'Cornish Cross are usually processed at 7-9 weeks; slower-growing breeds (Rangers, heritage, turkeys) later' },
  rabbit: { days: 70, why: 'Fryers are usually processed at 8-12 weeks' },
};

/** Days from hatch or birth to the usual processing date. */
export function processingAgeDays(species: string): number {
  return species === 'rabbit' ? PROCESSING_AGE.rabbit.days : PROCESSING_AGE.poultry.days;
}

export interface SaleKind {
  key: string;
  label: string;
  per: string;
  category: 'meat' | 'animal sale';
  live: boolean;
}

export const SALE_KINDS: readonly SaleKind[] = [
  { key: 'whole', label: 'Whole birds', per: 'bird', category: 'meat', live: false },
  { key: 'lb', label: 'By the pound', per: 'lb', category: 'meat', live: false },
  { key: 'parts', label: 'Parts', per: 'lb parts', category: 'meat', live: false },
  { key: 'live', label: 'Live (per head)', per: 'head', category: 'animal sale', live: true },
  { key: 'rwhole', label: 'Whole (Dressed)', per: 'rabbit', category: 'meat', live: false },
  { key: 'rlive', label: 'Live - for meat', per: 'head meat', category: 'animal sale', live: true },
  { key: 'rbreed', label: 'Live - for breeding', per: 'head breeding', category: 'animal sale', live: true },
];

/** The sale kinds of a species: rabbits the kinds whose key begins with "r", the others the rest. */
export function saleKindsOf(species: string): SaleKind[] {
  const rabbit = species === 'rabbit';
  return SALE_KINDS.filter((k) => k.key.startsWith('r') === rabbit);
}

/** The whole-carcass kind of a species. */
export const wholeKindKey = (species: string): string => (species === 'rabbit' ? 'rwhole' : 'whole');

/** "bird"/"birds", or "rabbit"/"rabbits" for rabbits; singular for 1. */
export function countWord(species: string, n: number): string {
  const word = species === 'rabbit' ? 'rabbit' : 'bird';
  return n === 1 ? word : `${word}s`;
}

export const capitalised = (text: string): string => text.charAt(0).toUpperCase() + text.slice(1);

export const isCullReason = (reason: string): boolean => /cull/i.test(reason);

export const isSoldLive = (reason: string): boolean => /sold live|sold|sale/i.test(reason);

/** A weight stored in kilograms in the farm's unit, one decimal, with the unit; "-" for none. */
export function batchWeightText(kg: number | null | undefined, units: UnitSystem): string {
  if (kg === null || kg === undefined || !Number.isFinite(kg)) return '-';
  return `${toDisplayWeight(kg, units).toFixed(1)} ${weightUnit(units)}`;
}

/** Kilograms from an amount in a weight unit. */
export const toKg = (amount: number, unit: string): number => (unit === 'lb' ? amount / LB_PER_KG : amount);

/** An amount in kilograms in the given weight unit. */
export const fromKg = (kg: number, unit: string): number => (unit === 'lb' ? kg * LB_PER_KG : kg);
