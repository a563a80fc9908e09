// The words a pedigree import reads: the labels of printed papers, and the headers, sex words and
// position words of a pedigree sheet.
import type { ImportedAnimal } from './import-types';

export type PapersField = 'id' | 'dob' | 'acq' | 'color' | 'breed' | 'weight' | 'legs' | 'gc' | 'reg' | 'skip';

/** A label of printed papers, blanks removed and in upper case, to the field its value fills. */
export const PAPERS_LABELS: Readonly<Record<string, PapersField>> = {
  'ID:': 'id',
  'DOB:': 'dob',
  'ACQ:': 'acq',
  'COLOR:': 'color',
  'COLOUR:': 'color',
  'BREED:': 'breed',
  'WEIGHT:': 'weight',
  'LEGS:': 'legs',
  'GC#:': 'gc',
  'REG#:': 'reg',
  'GEN:': 'skip',
};

/** Sex words printed above a box on the papers; the rest of these read female. */
export const PAPERS_SEX_WORDS: ReadonlySet<string> = new Set(['BUCK', 'DOE', 'MALE', 'FEMALE', 'BOAR', 'SOW', 'RAM', 'EWE']);
export const PAPERS_MALE_WORDS: ReadonlySet<string> = new Set(['BUCK', 'MALE', 'BOAR', 'RAM']);

export type SheetField = 'position' | 'prefix' | 'name' | 'id' | 'sex' | 'born' | keyof Pick<ImportedAnimal, 'breed' | 'color' | 'weight' | 'reg' | 'gc' | 'legs'>;

/** The header words of each column of a pedigree sheet (lower case, only letters, digits and "#"). */
export const SHEET_HEADER_WORDS: Readonly<Record<SheetField, readonly string[]>> = {
  position: ['onthepapers', 'position'],
  prefix: ['prefix', 'rabbitry', 'herd', 'farm'],
  name: ['name'],
  id: ['eartag', 'earid', 'id', 'tag', 'tattoo', 'ear#id', 'ear#'],
  sex: ['sex'],
  born: ['born', 'dob', 'birth', 'birthdate'],
  breed: ['breed'],
  color: ['colour', 'color', 'variety'],
  weight: ['weight', 'wt'],
  reg: ['reg#', 'registration#', 'reg'],
  gc: ['gc#', 'gc'],
  legs: ['legs'],
};

/** A sex cell in lower case to the sex. */
export const SHEET_SEX_WORDS: Readonly<Record<string, 'M' | 'F'>> = {
  m: 'M', male: 'M', buck: 'M', boar: 'M', ram: 'M', bull: 'M', rooster: 'M', stallion: 'M', sire: 'M',
  f: 'F', female: 'F', doe: 'F', sow: 'F', ewe: 'F', cow: 'F', hen: 'F', mare: 'F', dam: 'F',
};

/** Words of a position cell that name the animal itself (after an optional "the"). */
export const SELF_WORDS: readonly string[] = ['animal', 'self', 'subject', 'this one', 'kit', 'kid', 'baby', 'offspring'];

/** Words of a position cell to a step up the papers. */
export const STEP_WORDS: Readonly<Record<string, 'S' | 'D'>> = {
  sire: 'S', father: 'S', dad: 'S', buck: 'S', s: 'S',
  dam: 'D', mother: 'D', mom: 'D', doe: 'D', d: 'D',
};
