// The pedigree chart: one column a generation, each box spanning the rows of the ancestors above it.
import { esc } from '../../core/kit/escape';
import type { AppState } from '../../core/state/app-state';
import type { Unit } from '../../core/state/unit-types';
import { damOf, sireOf } from '../pedigree/parents';
import { pedigreeSlots } from '../pedigree/slots';
import type { BoxField } from './box-fields';
import { boxLines, boxSexWord } from './box-lines';
import { pedigreeName } from './pedigree-name';

/** Boxes are compact from this many generations, except in print. */
export const COMPACT_FROM = 5;

export interface BoxPlace {
  /** 1 for the parents. */
  column: number;
  /** First grid row, from 1. */
  row: number;
  span: number;
}

/** Where the box of a path sits in a chart of g generations (S before D at each letter). */
export function boxPlace(path: string, g: number): BoxPlace {
  let k = 0;
  for (const letter of path) k = k * 2 + (letter === 'D' ? 1 : 0);
  const span = 2 ** g / 2 ** path.length;
  return { column: path.length, row: k * span + 1, span };
}

export interface CellOptions {
  compact: boolean;
  readOnly: boolean;
  highlight: ReadonlySet<string>;
  fields: readonly BoxField[];
}

/** One box: an animal, or an empty place with "+ Sire" / "+ Dam" when its child is known and the chart editable. */
export function pedigreeCell(
  state: AppState, unit: Unit | null, path: string, childUid: string | null, side: 'sire' | 'dam', opts: CellOptions, place = '',
): string {
  const style = place ? ` style="${place}"` : '';
  if (!unit) {
    const add = childUid && !opts.readOnly
      ? `<button type="button" class="padd" data-child="${esc(childUid)}" data-side="${side}">+ ${side === 'sire' ? 'Sire' : 'Dam'}</button>`
      : '';
    return `<div class="pbox empty"${style}>${add}</div>`;
  }
  const letter = path.endsWith('D') ? 'D' : 'S';
  const cls = `pbox ${letter === 'D' ? 'dam' : 'sire'}${opts.highlight.has(unit.uid) ? ' hl' : ''}`;
  const lines = boxLines(state, unit, opts.fields, opts.compact);
  return `<div class="${cls}"${style}><a href="#/animal/${esc(encodeURIComponent(unit.uid))}"><b>${esc(pedigreeName(state, unit))}</b></a>` +
    ` <span class="psex">${esc(boxSexWord(unit, letter))}</span>` +
    (lines.length ? `<div class="plines">${esc(lines.join(' · '))}</div>` : '') + '</div>';
}

const placeStyle = (path: string, g: number): string => {
  const p = boxPlace(path, g);
  return `grid-column:${p.column};grid-row:${p.row} / span ${p.span}`;
};

function grid(g: number, compact: boolean, boxes: string[]): string {
  return `<div class="pchart${compact ? ' compact' : ''}" style="grid-template-columns:repeat(${g},minmax(9rem,1fr))">` +
    boxes.join('') + '</div>';
}

/** The chart of an animal's ancestors to g generations; in print without "+" buttons and never compact. */
export function pedigreeChart(state: AppState, unit: Unit, g: number, print: boolean, fields: readonly BoxField[]): string {
  const opts: CellOptions = { compact: g >= COMPACT_FROM && !print, readOnly: print, highlight: new Set(), fields };
  const boxes = pedigreeSlots(state, unit.uid, g).map((s) =>
    pedigreeCell(state, s.u, s.path, s.childUid, s.side, opts, placeStyle(s.path, g)));
  return grid(g, opts.compact, boxes);
}

/** The chart of the young of a sire and a dam: the parents in the first column, read-only. */
export function pairingChart(
  state: AppState, sire: Unit, dam: Unit, g: number, highlight: ReadonlySet<string>, fields: readonly BoxField[],
): string {
  const opts: CellOptions = { compact: g >= COMPACT_FROM, readOnly: true, highlight, fields };
  const boxes: string[] = [];
  const walk = (u: Unit | null, path: string): void => {
    boxes.push(pedigreeCell(state, u, path, null, path.endsWith('D') ? 'dam' : 'sire', opts, placeStyle(path, g)));
    if (path.length >= g) return;
    const parent = (id: string | null): Unit | null => (id === null ? null : (state.units.get(id) ?? null));
    walk(parent(sireOf(u)), path + 'S');
    walk(parent(damOf(u)), path + 'D');
  };
  walk(sire, 'S');
  walk(dam, 'D');
  return grid(g, opts.compact, boxes);
}
