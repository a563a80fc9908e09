// The rows of a pedigree sheet: the empty template, and an animal's ancestors as they would be
// typed from its papers, so another Barnlow can import them.
import { usDate } from '../../core/dates';
import { breedText } from '../../core/queries';
import type { AppState } from '../../core/state/app-state';
import type { Unit } from '../../core/state/unit-types';
import { csvFromRows } from '../../documents';
import { pedigreeSlots } from '../pedigree';
import { legsText, papersLegsWeight } from '../pedigree-card/box-lines';
import { positionWords, sheetPositions } from './positions';
import { PEDIGREE_SHEET_COLUMNS, SHEET_POSITIONS } from './sheet-layout';

export const DEFAULT_SHEET_DEPTH = 4;

const EMPTY_CELLS: readonly string[] = PEDIGREE_SHEET_COLUMNS.slice(1).map(() => '');

/** The sheet to fill in by hand: the header and one row per position with nothing else in it. */
export function pedigreeTemplate(): string {
  return csvFromRows([PEDIGREE_SHEET_COLUMNS, ...SHEET_POSITIONS.map((code) => [positionWords(code), ...EMPTY_CELLS])]);
}

const text = (v: unknown): string => (typeof v === 'string' ? v.trim() : '');

/** A breeder prefix as the papers write it: "Hill Top" becomes "Hill Top's"; "" stays empty. */
export function papersPrefix(prefix: string): string {
  const p = prefix.trim();
  if (p === '') return '';
  return /['’]s$/i.test(p) ? p : `${p}'s`;
}

function prefixOf(state: AppState, unit: Unit): string {
  const breeder = text(unit.breeder);
  if (breeder) return papersPrefix(breeder);
  return unit.status === 'reference' ? '' : papersPrefix(text(state.farm.namePrefix));
}

const sexCell = (unit: Unit): string => (unit.sex === 'M' || unit.sex === 'F' ? unit.sex : '');

function animalCells(state: AppState, unit: Unit): string[] {
  return [
    prefixOf(state, unit), unit.name, unit.tag, sexCell(unit), usDate(unit.birth), breedText(unit), unit.color,
    text(unit.papersWt) || papersLegsWeight(unit.legs), unit.regNo, unit.gcNo, legsText(unit.legs),
  ];
}

/**
 * The header, then one row per position of generations 0 to depth - 1 (the animal, its parents,
 * …), generation by generation with S before D; a position without a known ancestor keeps only
 * its words.
 */
export function pedigreeSheetRows(state: AppState, uid: string, depth = DEFAULT_SHEET_DEPTH): string[][] {
  const known = new Map<string, Unit>();
  const animal = state.units.get(uid);
  if (animal) {
    known.set('', animal);
    for (const slot of pedigreeSlots(state, uid, depth - 1)) if (slot.u) known.set(slot.path, slot.u);
  }
  const rows = sheetPositions(depth).map((code) => {
    const unit = known.get(code);
    return [positionWords(code), ...(unit ? animalCells(state, unit) : EMPTY_CELLS)];
  });
  return [[...PEDIGREE_SHEET_COLUMNS], ...rows];
}
