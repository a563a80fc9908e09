// The check dialog: every row of every sheet with its mark and notes; the good rows added in one append.
import { esc } from '../../core/kit/escape';
import { modal, tell } from '../../core/kit/modal';
import { saveRecords } from '../../core/kit/save';
import type { SheetCheck } from './checked-row';
import { settle } from '../../core/kit/save';

const SHEET_TITLES = { animals: 'Animals', people: 'People', chores: 'Chores' } as const;

function rowsWord(n: number): string {
  return n === 1 ? 'row' : 'rows';
}

function mark(errs: number, warns: number): string {
  if (errs > 0) return '✗';
  return warns > 0 ? '⚠' : '✓';
}

/** The dialog's body for the checked sheets. */
export function importCheckHtml(results: readonly SheetCheck[]): string {
  const ready = results.reduce((sum, result) => sum + result.good, 0);
  const bad = results.reduce((sum, result) => sum + result.rows.length - result.good, 0);
  const summary = `<p><b>${ready}</b> ${rowsWord(ready)} ready to add` +
    (bad > 0
      ? `, <b class="bad">${bad}</b> with a problem (Skipped - fix them in the file and import again; rows already added are found and skipped next time)`
      : '') + '.</p>';
  const tables = results.map((result) =>
    `<h3>${SHEET_TITLES[result.sheet]} - ${result.good} of ${result.rows.length}</h3>` +
    `<table class="tbl imptable"><thead><tr><th>Row</th><th></th><th>What</th><th>Notes</th></tr></thead><tbody>` +
    result.rows.map((row) =>
      `<tr${row.errs.length > 0 ? ' class="bad"' : ''}><td>${row.n}</td><td>${mark(row.errs.length, row.warns.length)}</td>` +
      `<td>${esc(row.label)}</td><td>${[...row.errs, ...row.warns].map(esc).join('<br>')}</td></tr>`).join('') +
    '</tbody></table>');
  return summary + tables.join('');
}

/** Shows the check; its button appends the good rows' records in one call. */
export function importDialog(results: readonly SheetCheck[]): void {
  if (results.length === 0) {
    settle(tell(
      'Nothing to import',
      'No rows found. Fill in the Animals, People or Chores tab (The grey example rows are skipped), or check the first row has the column names from the template.',
    ));
    return;
  }
  const ready = results.reduce((sum, result) => sum + result.good, 0);
  const events = results.flatMap((result) => result.events);
  const box = modal('Import - Check it first', importCheckHtml(results), async () => {
    if (events.length === 0) return;
    await saveRecords(events, { toast: `Added ${ready} ${rowsWord(ready)}.` });
  }, `Add ${ready}`);
  box.classList.add('wide');
}
