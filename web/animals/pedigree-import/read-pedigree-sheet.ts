// A pedigree sheet (one row per place on the papers, as the template lays it out) to the animals
// on it, with a line for every row it could not take.
import { readSheetDate } from '../../documents';
import { papersPrefix, positionWords, sheetPositions } from '../pedigree-sheet';
import { blankAnimal, type ImportedAnimal, type PedigreeImport } from './import-types';
import { SHEET_HEADER_WORDS, SHEET_SEX_WORDS, type SheetField } from './import-words';
import { importDisplayName } from './papers-text';
import { readPosition } from './read-position';

export interface SheetReading {
  doc: PedigreeImport | null;
  problems: string[];
}

/** A header cell as it is compared: lower case, only letters, digits and "#". */
const headerKey = (cell: unknown): string => String(cell ?? '').toLowerCase().replace(/[^\p{L}\p{N}#]/gu, '');

type Columns = Partial<Record<SheetField, number>>;

function columnsOf(header: readonly string[]): Columns {
  const keys = header.map(headerKey);
  const columns: Columns = {};
  for (const field of Object.keys(SHEET_HEADER_WORDS) as SheetField[]) {
    const at = keys.findIndex((key) => SHEET_HEADER_WORDS[field].includes(key));
    if (at >= 0) columns[field] = at;
  }
  return columns;
}

/** The place of each position among the template's rows; the places past them keep the sheet's order. */
const PLACE = new Map(sheetPositions(4).map((code, i) => [code, i]));

function sexOf(cell: string, pos: string): ImportedAnimal['sex'] {
  const word = cell.trim().toLowerCase();
  if (Object.hasOwn(SHEET_SEX_WORDS, word)) return SHEET_SEX_WORDS[word]!;
  if (pos === '') return 'U';
  return pos.endsWith('S') ? 'M' : 'F';
}

/** The animals of a pedigree sheet's rows; `today` sets the century of two-digit years. */
export function readPedigreeSheet(rows: readonly (readonly string[])[], today: string): SheetReading {
  const problems: string[] = [];
  const headerAt = rows.findIndex((row) => row.some((cell) => SHEET_HEADER_WORDS.position.includes(headerKey(cell))));
  if (headerAt < 0) return { doc: null, problems: ['No "On the papers" column - use the pedigree template.'] };
  const columns = columnsOf(rows[headerAt]!);
  const animals: ImportedAnimal[] = [];
  const seen = new Set<string>();
  for (let r = headerAt + 1; r < rows.length; r++) {
    const row = rows[r]!;
    const cell = (field: SheetField): string => {
      const at = columns[field];
      return at === undefined ? '' : String(row[at] ?? '').trim();
    };
    const name = cell('name');
    const id = cell('id');
    if (!name && !id) continue;
    const pos = readPosition(cell('position'));
    if (pos === null) {
      problems.push(`Row ${r + 1}: "${cell('position')}" - use words like Sire, Dam, Sire's dam.`);
      continue;
    }
    if (seen.has(pos)) {
      problems.push(`Row ${r + 1}: ${positionWords(pos)} is in the sheet twice - the first one is used.`);
      continue;
    }
    seen.add(pos);
    const born = cell('born');
    const dob = readSheetDate(born, today);
    if (dob === null) problems.push(`${name || id}: Born "${born}" isn't a date - left blank.`);
    animals.push({
      ...blankAnimal(pos),
      prefix: papersPrefix(cell('prefix')), name, id, sex: sexOf(cell('sex'), pos), dob: dob || null,
      breed: cell('breed'), color: cell('color'), weight: cell('weight'), reg: cell('reg'), gc: cell('gc'), legs: cell('legs'),
    });
  }
  if (animals.length === 0) return { doc: null, problems: problems.length > 0 ? problems : ['No animals filled in.'] };
  if (!seen.has('')) problems.push('No row for "The animal" - the parents are added but not linked to it.');
  for (const a of animals) {
    const child = a.pos.slice(0, -1);
    if (a.pos !== '' && !seen.has(child)) {
      problems.push(`${importDisplayName(a)} (${positionWords(a.pos)}): no row for ${positionWords(child).toLowerCase()}, so it isn't linked.`);
    }
  }
  const place = (a: ImportedAnimal): number => PLACE.get(a.pos) ?? PLACE.size;
  animals.sort((a, b) => a.gen - b.gen || place(a) - place(b));
  return { doc: { source: 'spreadsheet', animals, issuer: [] }, problems };
}
