// The Settings cards that bring in a farm from a spreadsheet, and a pedigree.
import { $ } from '../../core/kit/dom';
import { exportWindow } from '../../core/kit/export-window';
import { tell } from '../../core/kit/modal';
import { localToday } from '../../core/dates';
import { errorText } from '../../core/error-text';
import { appState, newId } from '../../core/store/records';
import { readSheetFile, sheetsOrNotice } from '../../documents';
import { pedigreeImportButtons, wirePedigreeImport } from '../../animals';
import { groupSheets } from './group-sheets';
import { importDialog } from './import-dialog';
import { importTemplateXlsx, templateCsv } from './template-workbook';
import { settle } from '../../core/kit/save';

export function spreadsheetImportCard(): string {
  return `<div class="card" id="importCard"><h2>Import from a spreadsheet</h2>` +
    `<p>Add a whole farm at once - animals, people and chores - from Excel, Google Sheets or a CSV file.</p>` +
    `<button class="btn ghost" type="button" id="impTpl">Get the template</button> ` +
    `<label class="btn filebtn">Import a file…<input type="file" id="impFile" accept=".xlsx,.csv,.tsv,.txt" hidden></label>` +
    `<p class="muted">The template has drop-down lists and a "How to" tab. You'll see every row before anything is added; rows with a problem are skipped.</p></div>`;
}

export function pedigreeImportCard(): string {
  return `<div class="card" id="pedImportCard"><h2>Import a pedigree</h2>` +
    `<p>Bring in an animal and its ancestors, matched to the animals you already have. Ancestors that aren't yours come in as outside animals.</p>` +
    `<p>${pedigreeImportButtons()}</p>` +
    `<p class="muted">PDF: Everbreed pedigrees so far. Spreadsheet: use the pedigree template - one row per spot on the papers.</p></div>`;
}

/** Wires the pedigree card: its sheets are read by the same reader, in its worker. */
export function wirePedigreeCard(root: ParentNode): void {
  const card = $('#pedImportCard', root);
  if (card) wirePedigreeImport(card, (file) => readSheetFile(file));
}

async function getTemplate(): Promise<void> {
  await exportWindow('Import template', `Import template ${localToday()}`, {
    'Barnlow import template.xlsx': `base64:${importTemplateXlsx()}`,
    'Animals.csv': templateCsv('animals'),
    'People.csv': templateCsv('people'),
    'Chores.csv': templateCsv('chores'),
  }, {
    photos: false,
    note: 'Open "Barnlow import template.xlsx" in Excel or Google Sheets (or use the CSV files), fill it in, then come back here and press Import a file.',
  });
}

async function importFile(file: File): Promise<void> {
  const sheets = await sheetsOrNotice(() => readSheetFile(file));
  if (!sheets) return;
  importDialog(groupSheets(appState, sheets, localToday(), newId));
}

export function wireImportCard(root: ParentNode): void {
  $('#impTpl', root)?.addEventListener('click', () => settle(getTemplate()));
  const input = $<HTMLInputElement>('#impFile', root);
  input?.addEventListener('change', () => {
    const file = input.files?.[0];
    input.value = '';
    if (file) settle(importFile(file));
  });
}
