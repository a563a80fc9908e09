// The Settings cards that bring in a farm from a spreadsheet, and a pedigree.
import { $ } from '../../core/kit/dom';
import { exportWindow } from '../../core/kit/export-window';
import { tell } from '../../core/kit/modal';
import { localToday } from '../../core/dates';
import { errorText } from '../../core/error-text';
import { appState, newId } from '../../core/store/records';
import { readSheetFile, type Sheet } from '../../documents';
import { groupSheets } from './group-sheets';
import { importDialog } from './import-dialog';
import { importTemplateXlsx, templateCsv } from './template-workbook';
import { settle } from '../../core/kit/save';

export function spreadsheetImportCard(): string {
  return `<div class="card" id="importCard"><h2>Import from a spreadsheet</h2>` +
    `<p>Add a whole farm at once - animals, people and chores - from Excel, Google Sheets or a CSV file.</p>` +
    `<button class="btn ghost" type="button" id="impTpl">Get the template</button> ` +
    `<label class="btn">Import a file…<input type="file" id="impFile" accept=".xlsx,.csv,.tsv,.txt" hidden></label>` +
    `<p class="muted">The template has drop-down lists and a "How to" tab. You'll see every row before anything is added; rows with a problem are skipped.</p></div>`;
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
  let sheets: Sheet[];
  try {
    sheets = await readSheetFile(file);
  } catch (err) {
    await tell("Couldn't read that file", `${errorText(err)}. Save it as .xlsx or .csv and try again.`);
    return;
  }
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
