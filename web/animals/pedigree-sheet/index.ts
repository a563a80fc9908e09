// Pedigree sheets: the layout Barnlow writes and reads for an animal's ancestors, the template and
// the rows of an animal's pedigree.
export { PEDIGREE_SHEET_COLUMNS, SHEET_POSITIONS } from './sheet-layout';
export { positionWords, sheetPositions } from './positions';
export { pedigreeTemplate, pedigreeSheetRows, papersPrefix, DEFAULT_SHEET_DEPTH } from './sheet-rows';
