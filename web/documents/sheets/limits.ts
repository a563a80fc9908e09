// How much a picked spreadsheet may hold. A file past any of these is refused with its message
// instead of being read until the page runs out of memory.

/** The largest file read at all (checked before its bytes are read). */
export const MAX_FILE_BYTES = 32 * 1024 * 1024;
/** Inflated size caps of a workbook: one part, and all kept parts together. */
export const PART_CAP = 64 * 1024 * 1024;
export const WORKBOOK_CAP = 128 * 1024 * 1024;
/** Rows kept, over all sheets of the file. */
export const MAX_ROWS = 200_000;
/** Cells kept, over all sheets, the empty ones between filled cells of a row included. */
export const MAX_CELLS = 1_000_000;
/** Entries of a workbook's lists kept: shared strings, relationships and sheets together. */
export const MAX_LISTED = 500_000;
/** Characters of cell text kept, the workbook's shared strings included. */
export const MAX_TEXT = 32 * 1024 * 1024;

export const NOT_XLSX = 'Not an .xlsx file';
export const FILE_TOO_LARGE = 'The file is larger than 32 MB';
export const UNPACKS_TOO_LARGE = 'The workbook unpacks to more than 128 MB';
export const TOO_MANY_ROWS = 'The file has more than 200,000 rows';
export const TOO_MANY_CELLS = 'The file has more than 1,000,000 cells';
export const TOO_MANY_TEXTS = 'The workbook lists more than 500,000 different texts';
export const TOO_MUCH_TEXT = 'The file holds more than 32 MB of text';
export const ODS_REFUSED = 'This is an OpenDocument spreadsheet (.ods), which Barnlow can\'t read';
export const READ_CANCELLED = 'Reading the file was cancelled';

/** A file refused for its size or for what it holds; its message is shown as it stands. */
export class SheetLimitError extends Error {
  override name = 'SheetLimitError';
}
