// The pedigree import's three controls and their wiring: the template, a sheet, a PDF.
import { localToday } from '../../core/dates';
import { errorText } from '../../core/error-text';
import { $ } from '../../core/kit/dom';
import { exportWindow } from '../../core/kit/export-window';
import { tell } from '../../core/kit/modal';
import { settle } from '../../core/kit/save';
import { pdfFileFirstPageText, sheetsOrNotice, type Sheet } from '../../documents';
import { pedigreeTemplate } from '../pedigree-sheet';
import { pedigreeImportDialog } from './import-dialog';
import { readPapersLayout } from './papers-layout';
import { readPedigreeSheet, type SheetReading } from './read-pedigree-sheet';

/** Turns a picked file into its sheets; fails with the text to show. */
export type SheetReader = (file: File) => Promise<Sheet[]>;

export function pedigreeImportButtons(): string {
  return '<label class="btn filebtn">📊 From a spreadsheet…<input type="file" class="pedSheet" accept=".xlsx,.csv,.tsv,.txt" hidden></label> ' +
    '<label class="btn filebtn">📜 From a PDF…<input type="file" class="pedFile" accept=".pdf" hidden></label> ' +
    '<button class="btn ghost pedTpl" type="button">Get the pedigree template</button>';
}

async function getTemplate(): Promise<void> {
  await exportWindow('Pedigree template', `Pedigree template ${localToday()}`, { 'Barnlow pedigree template.csv': pedigreeTemplate() }, {
    photos: false,
    note: 'Open it in Excel or Google Sheets. Each row is a spot on the papers (The animal, Sire, Dam, Sire\'s sire...). ' +
      'Fill in the ones you know, leave the rest blank, save as .csv or .xlsx, then press From a spreadsheet.',
  });
}

/** The sheet holding the most animals (the first on a tie); the first sheet's reading while none has any. */
export function bestSheetReading(sheets: readonly Sheet[], today: string): SheetReading {
  let best: SheetReading | null = null;
  for (const sheet of sheets) {
    const reading = readPedigreeSheet(sheet.rows, today);
    if (best === null || (reading.doc && reading.doc.animals.length > (best.doc?.animals.length ?? 0))) best = reading;
  }
  return best ?? { doc: null, problems: [] };
}

async function importSheet(file: File, readSheets: SheetReader): Promise<void> {
  const sheets = await sheetsOrNotice(() => readSheets(file));
  if (!sheets) return;
  const { doc, problems } = bestSheetReading(sheets, localToday());
  if (!doc) {
    await tell('Not a pedigree sheet', `${problems.length > 0 ? problems.join('\n') : 'Nothing found.'}\n\nPress "Get the pedigree template" for one to fill in.`);
    return;
  }
  pedigreeImportDialog(doc, problems);
}

async function importPdf(file: File): Promise<void> {
  let doc;
  try {
    doc = readPapersLayout(await pdfFileFirstPageText(file));
  } catch (err) {
    await tell("Couldn't read that PDF", errorText(err));
    return;
  }
  if (!doc || doc.animals.length === 0) {
    await tell('Not a pedigree Barnlow can read yet', 'Barnlow reads Everbreed pedigree PDFs so far.');
    return;
  }
  pedigreeImportDialog(doc, []);
}

function onPick(input: HTMLInputElement | null, read: (file: File) => Promise<void>): void {
  input?.addEventListener('change', () => {
    const file = input.files?.[0];
    input.value = '';
    if (file) settle(read(file));
  });
}

/** Wires the controls under the root; the spreadsheet button only when a sheet reader is given. */
export function wirePedigreeImport(root: ParentNode = document, readSheets?: SheetReader): void {
  $('.pedTpl', root)?.addEventListener('click', () => settle(getTemplate()));
  if (readSheets) onPick($<HTMLInputElement>('.pedSheet', root), (file) => importSheet(file, readSheets));
  onPick($<HTMLInputElement>('.pedFile', root), importPdf);
}
