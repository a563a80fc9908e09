// A pedigree chart drawn into a PDF page: one column a generation, each box centred on the rows of
// its ancestors, unknown places with a known child drawn as dashed empty boxes.
import { fitText, textWidth, wrapText, type PdfDoc } from '../../documents';
import type { AppState } from '../../core/state/app-state';
import type { Unit } from '../../core/state/unit-types';
import { pedigreeSlots, type PedigreeSlot } from '../pedigree/slots';
import type { BoxField } from '../pedigree-card/box-fields';
import { boxLines, boxSexWord } from '../pedigree-card/box-lines';
import { pedigreeName } from '../pedigree-card/pedigree-name';
import { generationHeading } from './pedigree-texts';

export const SIRE_BAR_COLOUR = [59, 110, 168] as const;
export const DAM_BAR_COLOUR = [184, 72, 122] as const;
const FRAME = [85, 85, 85] as const;
const WHITE = [255, 255, 255] as const;
const EMPTY_DASH = [150, 150, 150] as const;
const SEX_WORD = [60, 60, 60] as const;
const BOX_LINES = [45, 45, 45] as const;
const HEADING = [120, 120, 120] as const;
const CONNECTOR = [90, 90, 90] as const;

const PAGE_W = 792;
const MARGIN = 30;
const GAP = 14;

interface Drawn {
  /** Top and bottom of the box, its centre. */
  top: number;
  bottom: number;
  mid: number;
  left: number;
  right: number;
  /** Holds an animal. */
  filled: boolean;
  /** Counts for the connectors: an animal, or an empty place whose child is known. */
  on: boolean;
}

/** The slot's place among its column's 2^g rows, S before D. */
function rowOf(path: string): number {
  let k = 0;
  for (const letter of path) k = k * 2 + (letter === 'D' ? 1 : 0);
  return k;
}

function drawBox(pdf: PdfDoc, state: AppState, slot: PedigreeSlot & { u: Unit }, left: number, w: number, mid: number, E: number, fields: readonly BoxField[]): Drawn {
  const U = Math.max(5, Math.min(10.5, 0.3 * E));
  const z = Math.max(4.5, U - 1.6);
  const q = Math.max(0, Math.min(5, Math.floor((E - 5 - 1.15 * U) / (1.15 * z))));
  const joined = boxLines(state, slot.u, fields, false).join(' · ');
  const lines = q > 0 && joined ? wrapText(joined, w - 10, z, q) : [];
  const h = Math.min(E - 1.5, 4 + 1.15 * U + 1.15 * z * lines.length + 2);
  const top = mid - h / 2;
  const right = left + w;
  const letter = slot.path.endsWith('D') ? 'D' : 'S';
  pdf.rect(left, top, w, h, { lw: 0.6, fill: WHITE, stroke: FRAME });
  pdf.rect(left, top, 3, h, { fill: letter === 'D' ? DAM_BAR_COLOUR : SIRE_BAR_COLOUR });
  const s = Math.max(4.5, U - 1.5);
  const sex = boxSexWord(slot.u, letter);
  const name = fitText(pedigreeName(state, slot.u), w - 10 - (textWidth(sex, s) + 6), U, true);
  pdf.text(left + 6, top + 2.5, name, U, { bold: true });
  pdf.text(right - 4, top + 2.5 + 0.6 * (U - s), sex, s, { align: 'right', color: SEX_WORD });
  lines.forEach((line, i) => pdf.text(left + 6, top + 2.5 + 1.15 * U + 1.15 * z * i, line, z, { color: BOX_LINES }));
  return { top, bottom: top + h, mid, left, right, filled: true, on: true };
}

/** Draws the chart of the animal's ancestors to G generations between top and bottom. */
export function drawPedigreeChart(
  pdf: PdfDoc, state: AppState, unit: Unit, G: number, top: number, bottom: number, fields: readonly BoxField[],
): void {
  const x = (PAGE_W - 2 * MARGIN - GAP * (G - 1)) / G;
  const boxesTop = top + 11;
  const H = Math.max(0, bottom - boxesTop);
  const drawn = new Map<string, Drawn>();
  const slots = pedigreeSlots(state, unit.uid, G);
  for (let g = 1; g <= G; g++) {
    const left = MARGIN + (g - 1) * (x + GAP);
    pdf.text(left, top, fitText(generationHeading(g), x, 7), 7, { color: HEADING });
    const E = H / 2 ** g;
    for (const slot of slots) {
      if (slot.path.length !== g) continue;
      const mid = boxesTop + E * (rowOf(slot.path) + 0.5);
      if (slot.u) {
        drawn.set(slot.path, drawBox(pdf, state, slot as PedigreeSlot & { u: Unit }, left, x, mid, E, fields));
      } else if (slot.childUid !== null) {
        const h = Math.max(0, Math.min(E - 2, 14));
        pdf.rect(left, mid - h / 2, x, h, { lw: 0.5, dash: true, stroke: EMPTY_DASH });
        drawn.set(slot.path, { top: mid - h / 2, bottom: mid + h / 2, mid, left, right: left + x, filled: false, on: true });
      }
    }
  }
  for (const [path, box] of drawn) {
    if (path.length >= G || !box.filled) continue;
    const sire = drawn.get(path + 'S');
    const dam = drawn.get(path + 'D');
    if (!sire || !dam || !(sire.on || dam.on)) continue;
    const bend = box.right + 7;
    const line = { lw: 0.6, color: CONNECTOR };
    pdf.line(box.right, box.mid, bend, box.mid, line);
    pdf.line(bend, sire.mid, bend, dam.mid, line);
    pdf.line(bend, sire.mid, sire.left, sire.mid, line);
    pdf.line(bend, dam.mid, dam.left, dam.mid, line);
  }
}
