// A picked file's bytes to sheets, by its name and its first bytes: a workbook for .xlsx,
// a refusal for an OpenDocument spreadsheet, delimited text for anything else.
import { decodeSheetText } from './decode-text';
import { readDelimited } from './delimited';
import { FILE_TOO_LARGE, MAX_FILE_BYTES, ODS_REFUSED, SheetLimitError } from './limits';
import { ReadBudget } from './read-budget';
import { sheetRows, type Sheet } from './sheet-rows';

/** An OpenDocument package names its type in a first, stored part called "mimetype". */
const ODS_MIMETYPE = 'mimetypeapplication/vnd.oasis.opendocument.spreadsheet';
const LOCAL_HEADER = [0x50, 0x4b, 0x03, 0x04];

function isOpenDocument(name: string, bytes: Uint8Array): boolean {
  if (/\.(ods|fods)$/i.test(name)) return true;
  if (!LOCAL_HEADER.every((b, i) => bytes[i] === b)) return false;
  const head = new TextDecoder('latin1').decode(bytes.subarray(30, 30 + ODS_MIMETYPE.length));
  return head === ODS_MIMETYPE;
}

/** Refuses a file too large to read, before any of it is read. */
export function checkFileSize(size: number): void {
  if (size > MAX_FILE_BYTES) throw new SheetLimitError(FILE_TOO_LARGE);
}

export async function readSheetBytes(name: string, bytes: Uint8Array, signal?: AbortSignal): Promise<Sheet[]> {
  checkFileSize(bytes.length);
  if (isOpenDocument(name, bytes)) throw new SheetLimitError(ODS_REFUSED);
  const budget = new ReadBudget(undefined, signal);
  if (/\.xlsx$/i.test(name)) return sheetRows(bytes, budget);
  const text = decodeSheetText(bytes);
  budget.checkCancelled();
  return [{ name, rows: readDelimited(text, budget) }];
}
