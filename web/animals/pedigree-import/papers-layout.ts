// Reading printed pedigree papers from the positioned text of their first page: one box per
// animal, found by its "ID:" label; the boxes' columns are the generations, their heights the places.
import type { PdfTextItem } from '../../documents';
import { blankAnimal, type ImportedAnimal, type PedigreeImport } from './import-types';
import { PAPERS_LABELS, PAPERS_MALE_WORDS, PAPERS_SEX_WORDS, type PapersField } from './import-words';
import { cleanIdText, cleanPapersText, joinWords, papersDate, papersWeight, splitPrefix, squeeze } from './papers-text';

/** Columns past this many generations above the animal are not read. */
export const PAPERS_MAX_GENERATION = 6;
/** Text items of a page read at most: papers hold a few hundred. */
export const PAPERS_MAX_ITEMS = 20_000;

interface Box {
  label: PdfTextItem;
  gen: number;
  index: number;
}

const labelOf = (item: PdfTextItem): PapersField | undefined => {
  const key = squeeze(item.s).toUpperCase();
  return Object.hasOwn(PAPERS_LABELS, key) ? PAPERS_LABELS[key] : undefined;
};

/** The columns' x positions: the rounded x of the ID labels, each within 4 points of none before it. */
function columnsOf(idLabels: readonly PdfTextItem[]): number[] {
  const xs = [...new Set(idLabels.map((item) => Math.round(item.x)))].sort((a, b) => a - b);
  const columns: number[] = [];
  for (const x of xs) if (columns.length === 0 || x - columns[columns.length - 1]! > 4) columns.push(x);
  return columns;
}

/** The ID labels of each column, top to bottom, with the place each box has in its generation. */
function boxesOf(idLabels: readonly PdfTextItem[], columns: readonly number[]): Box[][] {
  const byColumn: PdfTextItem[][] = columns.map(() => []);
  for (const label of idLabels) {
    const column = columns.findIndex((x) => Math.abs(label.x - x) <= 4);
    if (column >= 0) byColumn[column]!.push(label);
  }
  return byColumn.map((labels, gen) => {
    labels.sort((a, b) => a.y - b.y);
    const places = 2 ** gen;
    const top = labels[0]?.y ?? 0;
    const span = Math.max(1, (labels[labels.length - 1]?.y ?? 0) - top);
    const boxes = labels.map((label, f) => ({
      label, gen, index: labels.length === places ? f : Math.round(((label.y - top) / span) * (places - 1)),
    }));
    // More boxes than places: the first box at a place holds it.
    const taken = new Set<number>();
    return boxes.filter((box) => !taken.has(box.index) && taken.add(box.index));
  });
}

function valueRightOf(label: PdfTextItem, others: readonly PdfTextItem[]): string {
  let best: PdfTextItem | undefined;
  for (const item of others) {
    if (Math.abs(item.y - label.y) < 2 && item.x > label.x && (!best || item.x < best.x)) best = item;
  }
  return best && best.x - label.x < 60 ? best.s : '';
}

function fill(animal: ImportedAnimal, field: PapersField, value: string): void {
  switch (field) {
    case 'dob': case 'acq': animal[field] = papersDate(value); break;
    case 'id': case 'gc': case 'reg': animal[field] = cleanIdText(value); break;
    case 'weight': animal.weight = papersWeight(value); break;
    case 'color': case 'breed': case 'legs': animal[field] = cleanPapersText(value); break;
    case 'skip': break;
  }
}

/** The name and sex written above a box. */
function readHead(animal: ImportedAnimal, label: PdfTextItem, items: readonly PdfTextItem[]): boolean {
  const head = items.filter((item) =>
    labelOf(item) === undefined && item.y > label.y - 30 && item.y < label.y - 1 && item.x >= label.x - 30 && item.x < label.x + 190);
  const sexWord = head.find((item) => PAPERS_SEX_WORDS.has(squeeze(item.s).toUpperCase()));
  if (sexWord) animal.sex = PAPERS_MALE_WORDS.has(squeeze(sexWord.s).toUpperCase()) ? 'M' : 'F';
  const words = head.filter((item) => item !== sexWord && (!sexWord || item.x < sexWord.x - 2))
    .sort((a, b) => a.y - b.y || a.x - b.x).map((item) => item.s);
  Object.assign(animal, splitPrefix(joinWords(words.join(' '))));
  return sexWord !== undefined;
}

function readBox(box: Box, items: readonly PdfTextItem[], columns: readonly number[], below: number | undefined): ImportedAnimal {
  const { label, gen } = box;
  const x0 = label.x;
  const y0 = label.y;
  const bottom = below === undefined ? y0 + 100 : Math.min(below - 12, y0 + 100);
  const right = gen === columns.length - 1 ? x0 + 250 : Math.max(columns[gen + 1]! - 4, x0 + 150);
  const inBox = items.filter((item) => item.y >= y0 - 1 && item.y < bottom && item.x >= x0 - 2 && item.x < right);
  const values = inBox.filter((item) => labelOf(item) === undefined);
  const pos = gen === 0 ? '' : box.index.toString(2).padStart(gen, '0').slice(-gen).replaceAll('0', 'S').replaceAll('1', 'D');
  const animal = blankAnimal(pos);
  for (const item of inBox) {
    const field = labelOf(item);
    if (field !== undefined && field !== 'skip') fill(animal, field, valueRightOf(item, values));
  }
  const sexRead = readHead(animal, label, items);
  if (!sexRead && gen > 0) animal.sex = pos.endsWith('D') ? 'F' : 'M';
  return animal;
}

function issuerLines(items: readonly PdfTextItem[], firstLabel: number): string[] {
  const limit = Math.min(firstLabel - 40, 120);
  const lines = items.filter((item) => item.x < 300 && item.y < limit && !/everbreed/i.test(item.s))
    .sort((a, b) => a.y - b.y).map((item) => joinWords(item.s)).filter((line) => line !== '');
  return [...new Set(lines)];
}

/** The papers' animals and issuer, or null when the page is not laid out as pedigree papers. */
export function readPapersLayout(allItems: readonly PdfTextItem[]): PedigreeImport | null {
  const items = allItems.slice(0, PAPERS_MAX_ITEMS).filter((item) => item.s.trim() !== '');
  const idLabels = items.filter((item) => labelOf(item) === 'id');
  if (idLabels.length < 3) return null;
  const columns = columnsOf(idLabels).slice(0, PAPERS_MAX_GENERATION + 1);
  const animals: ImportedAnimal[] = [];
  for (const column of boxesOf(idLabels, columns)) {
    column.forEach((box, f) => animals.push(readBox(box, items, columns, column[f + 1]?.label.y)));
  }
  const firstLabel = animals.length === 0
    ? 0
    : items.reduce((top, item) => (labelOf(item) !== undefined ? Math.min(top, item.y) : top), Infinity);
  return { source: 'Everbreed', animals, issuer: issuerLines(items, firstLabel) };
}
