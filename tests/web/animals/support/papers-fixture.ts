// Printed pedigree papers as positioned text (one box per animal: name and sex word above, then
// labelled lines), and the same page written as a PDF by the program's own writer.
import { PdfDoc } from '../../../../web/documents';
import type { PdfTextItem } from '../../../../web/documents';

export interface PapersBox {
  /** Generation (the column) and place in it, top to bottom. */
  gen: number;
  place: number;
  head: string;
  sexWord?: string;
  lines: readonly (readonly [string, string])[];
}

const COLUMN_X = [30, 210, 390, 570];
const TOP = 150;
const HEIGHT = 420;
const SIZE = 8;

/** The y of the ID label of a box: the places of a generation spread evenly down the page. */
function boxY(gen: number, place: number): number {
  const places = 2 ** gen;
  return Math.round(TOP + ((place + 0.5) * HEIGHT) / places - 20);
}

export function papersItems(boxes: readonly PapersBox[], issuer: readonly string[] = []): PdfTextItem[] {
  const items: PdfTextItem[] = [];
  const put = (s: string, x: number, y: number): void => void items.push({ s, x, y, w: s.length * 4, h: SIZE });
  issuer.forEach((line, i) => put(line, 30, 40 + i * 12));
  put('Pedigree by Everbreed', 500, 40);
  for (const box of boxes) {
    const x = COLUMN_X[box.gen]!;
    const y = boxY(box.gen, box.place);
    put(box.head, x, y - 12);
    if (box.sexWord) put(box.sexWord, x + 120, y - 12);
    box.lines.forEach(([label, value], i) => {
      put(label, x, y + i * 9);
      if (value) put(value, x + 48, y + i * 9);
    });
  }
  return items;
}

/** The page as a landscape PDF: each item's baseline where the item says. */
export function papersPdf(items: readonly PdfTextItem[]): Uint8Array {
  const doc = new PdfDoc(true);
  for (const item of items) doc.text(item.x, item.y - 0.8 * SIZE, item.s, SIZE);
  return doc.bytes('Pedigree');
}

/** Papers of Hill Top's Bella: both parents, the sire's parents and the dam's dam (the dam's sire unknown). */
export const BELLA_PAPERS: readonly PapersBox[] = [
  { gen: 0, place: 0, head: "Hill Top's Bella", sexWord: 'DOE', lines: [['ID:', 'HT 12'], ['DOB:', '3/7/2025'], ['BREED:', 'Holland Lop'], ['COLOR:', 'Broken Black'], ['WEIGHT:', '3lbs 4oz'], ['REG#:', '-'], ['GEN:', '4']] },
  { gen: 1, place: 0, head: "Oak's Duke", lines: [['ID:', 'D9'], ['BREED:', 'Holland Lop'], ['GC#:', 'GC 55'], ['LEGS:', 'Full Legs']] },
  { gen: 1, place: 1, head: 'Dot', lines: [['ID:', 'T4'], ['DOB:', '1/2/2023'], ['BREED:', 'Netherland Dwarf']] },
  { gen: 2, place: 0, head: 'Old Sam', lines: [['ID:', 'S1']] },
  { gen: 2, place: 1, head: '', lines: [['ID:', 'E77']] },
  { gen: 2, place: 3, head: 'Dai sy', lines: [['ID:', '_']] },
];
