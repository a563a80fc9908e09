// The text lines of one pedigree box.
import { usDate } from '../../core/dates';
import { breedText } from '../../core/queries/units';
import { LB_PER_KG, OZ_PER_KG, type UnitSystem } from '../../core/queries/weight-units';
import { weightsOf } from '../../core/queries/weights';
import type { AppState } from '../../core/state/app-state';
import type { Unit } from '../../core/state/unit-types';
import { speciesPack } from '../species';
import type { BoxField } from './box-fields';

export const COMPACT_LINES = 4;
const ENTRY_JOIN = ' · ';
const PAPERS_WEIGHT = /^papers weight\s+/i;

/** The weight on the papers kept inside the legs text by older records, or "". */
export function papersLegsWeight(legs: string): string {
  const entry = legs.split(ENTRY_JOIN).find((e) => PAPERS_WEIGHT.test(e.trim()));
  return entry ? entry.trim().replace(PAPERS_WEIGHT, '') : '';
}

/** The legs text without a papers-weight entry; a bare number reads "1 Leg", "3 Legs". */
export function legsText(legs: string): string {
  const text = legs.split(ENTRY_JOIN).filter((e) => !PAPERS_WEIGHT.test(e.trim())).join(ENTRY_JOIN).trim();
  if (/^\d+$/.test(text)) return `${Number(text)} ${Number(text) === 1 ? 'Leg' : 'Legs'}`;
  return text;
}

/** A recorded weight in a box: kilograms to 0.01, or ounces below 2 lb, else pounds to 0.1. */
export function boxWeightText(kg: number, units: UnitSystem): string {
  if (units === 'metric') return `${kg.toFixed(2)} kg`;
  const lb = kg * LB_PER_KG;
  if (lb < 2) return `${Math.round(kg * OZ_PER_KG)} oz`;
  return `${lb.toFixed(1)} lb`;
}

function weightLine(state: AppState, unit: Unit): string {
  const weights = weightsOf(state, unit.uid);
  const latest = weights[weights.length - 1];
  if (latest) return `Wt ${boxWeightText(latest.kg, state.farm.units)}`;
  const papers = (unit.papersWt ?? '').trim() || papersLegsWeight(unit.legs);
  return papers ? `Wt ${papers}` : '';
}

function fieldLine(state: AppState, unit: Unit, field: BoxField): string {
  switch (field) {
    case 'tag': return unit.tag ? `Ear / ID ${unit.tag}` : '';
    case 'reg': return unit.regNo ? `Reg ${unit.regNo}` : '';
    case 'gc': return unit.gcNo ? `GC ${unit.gcNo}` : '';
    case 'legs': return legsText(unit.legs);
    case 'color': return unit.color;
    case 'wt': return weightLine(state, unit);
    case 'breed': return breedText(unit);
    case 'born': return unit.birth ? `Born ${usDate(unit.birth)}` : '';
  }
}

const FIELD_ORDER: readonly BoxField[] = ['tag', 'reg', 'gc', 'legs', 'color', 'wt', 'breed', 'born'];

/** The box's lines with a value, in box-field order, of the shown fields; four at most when compact. */
export function boxLines(state: AppState, unit: Unit, shown: readonly BoxField[], compact: boolean): string[] {
  const lines = FIELD_ORDER.filter((f) => shown.includes(f)).map((f) => fieldLine(state, unit, f)).filter((l) => l !== '');
  return compact ? lines.slice(0, COMPACT_LINES) : lines;
}

/** "Buck" for a sire position of a rabbit, "Doe" for a dam; "Sire" / "Dam" without species words. */
export function boxSexWord(unit: Unit, letter: 'S' | 'D'): string {
  const words = speciesPack(unit.species)?.words;
  const word = (letter === 'S' ? words?.male : words?.female) || (letter === 'S' ? 'sire' : 'dam');
  return word.charAt(0).toUpperCase() + word.slice(1);
}
