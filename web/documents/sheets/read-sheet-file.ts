// A picked file to sheets: a workbook by its .xlsx name, anything else as delimited UTF-8 text.
import { readDelimited } from './delimited';
import { sheetRows, type Sheet } from './sheet-rows';

export async function readSheetFile(file: File): Promise<Sheet[]> {
  if (/\.xlsx$/i.test(file.name)) return sheetRows(new Uint8Array(await file.arrayBuffer()));
  return [{ name: file.name, rows: readDelimited(await file.text()) }];
}
