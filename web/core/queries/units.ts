// What an animal, group, set of eggs or colony is called and how its sex and breed read.
import { asText, isRecord } from '../state/event-data';
import type { Unit } from '../state/unit-types';

export function notRemoved(unit: Unit): boolean {
  return !unit.removedAt;
}

export function isActive(unit: Unit): boolean {
  return notRemoved(unit) && unit.status === 'active';
}

function fallbackName(unit: Unit, animalWord: string): string {
  switch (unit.kind) {
    case 'group': return unit.species === 'poultry' ? 'Flock' : 'Litter';
    case 'eggs': return 'Eggs';
    case 'colony': return 'Hive';
    default: return animalWord;
  }
}

/** The unit's name for lists, with its tag when that differs from the name. */
export function unitName(unit: Unit | null | undefined): string {
  if (!unit) return '?';
  const name = unit.name || fallbackName(unit, 'No name');
  return unit.tag && unit.tag !== name ? `${name} (${unit.tag})` : name;
}

/** The words shown in place of a missing name (without the tag). */
export function defaultUnitName(unit: Unit): string {
  return fallbackName(unit, '(No name)');
}

const SEX_SYMBOLS: Readonly<Record<string, string>> = { F: '♀', M: '♂', W: '⚲' };

export function sexSymbol(sex: string): string {
  return SEX_SYMBOLS[sex] ?? '?';
}

export function unitIcon(unit: Unit): string {
  switch (unit.kind) {
    case 'group': return '▦';
    case 'eggs': return '◯';
    case 'colony': return '⬡';
    default: return sexSymbol(unit.sex);
  }
}

const SIDE_WORDS: Readonly<Record<string, string>> = { dam: ' (Doe side)', sire: ' (Buck side)' };

export function breedText(unit: Unit): string {
  if (!unit.breedMix || unit.breedMix.length === 0) return unit.breed || '';
  const parts = unit.breedMix.filter(isRecord).map((part) => asText(part.breed) + (SIDE_WORDS[asText(part.side)] ?? ''));
  return 'Mixed: ' + parts.join(', ');
}
