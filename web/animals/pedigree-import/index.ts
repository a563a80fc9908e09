// Pedigree import: papers read from a PDF or a pedigree sheet, matched to the farm's animals,
// checked by the user and added in one append.
export { pedigreeImportButtons, wirePedigreeImport, bestSheetReading, type SheetReader } from './import-buttons';
export { pedigreeImportDialog } from './import-dialog';
export { readPapersLayout } from './papers-layout';
export { readPedigreeSheet } from './read-pedigree-sheet';
export { matchPedigree, guessImportSpecies } from './match-pedigree';
export { applyPedigree } from './apply-pedigree';
export type { ImportedAnimal, MatchRow, PedigreeImport } from './import-types';
