// "Your records are yours": export everything, the restore controls, and where the copies are.
import { $ } from '../../core/kit/dom';
import { esc } from '../../core/kit/escape';
import { exportEverything } from '../../core/shell/export-everything';
import { skippedLines } from '../../core/store/records';
import { lastExport } from './last-export';
import { restoreControls, wireRestoreControls } from '../restore/restore-controls';

export function damagedLinesWarning(n: number): string {
  if (n <= 0) return '';
  return `⚠ ${n} damaged ${n === 1 ? 'line' : 'lines'} in the record log ${n === 1 ? 'was' : 'were'} skipped when Barnlow opened (the file itself is untouched). If records look missing, restore from your last export.`;
}

export function recordsCard(parentMode: boolean): string {
  const warning = damagedLinesWarning(skippedLines);
  const last = lastExport();
  return (
    `<div class="card" id="recordsCard"><h2>Your records are yours</h2>` +
    `<p>Every table as a spreadsheet file (CSV), plus the full record log and your pictures. Free, always.</p>` +
    (warning ? `<p class="warn">${esc(warning)}</p>` : '') +
    `<button class="btn" type="button" id="sExportAll">Export everything</button><p id="sExportWhere" class="muted">${last ? `Last export: ${esc(last.to)}` : ''}</p>` +
    (parentMode ? restoreControls() : '') +
    `<p class="muted">Barnlow keeps a dated copy of the records each day it opens, and one before each new version runs. An export copied to a USB drive or cloud drive is the backup of the pictures too.</p></div>`
  );
}

export function wireRecordsCard(root: ParentNode, redraw: () => void): void {
  $('#sExportAll', root)?.addEventListener('click', async () => {
    const where = await exportEverything();
    const line = document.getElementById('sExportWhere');
    if (where && line) line.textContent = `Last export: ${where}`;
  });
  wireRestoreControls(root, redraw);
}
