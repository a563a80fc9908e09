// Fills in a workbook as a person would in LibreOffice: a Basic macro of a private profile opens
// it, clears the rows under a sheet's header (the example rows), types the given cells as text
// and saves it again as an .xlsx workbook.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const MACRO = `Sub Fill
  Dim hidden(0) As New com.sun.star.beans.PropertyValue
  hidden(0).Name = "Hidden"
  hidden(0).Value = True
  doc = StarDesktop.loadComponentFromURL(ConvertToURL(Environ("FILL_IN")), "_blank", 0, hidden())
  sheet = doc.Sheets.getByName(Environ("FILL_SHEET"))
  sheet.getCellRangeByPosition(0, 1, 60, 200).clearContents(1 + 2 + 4 + 16)
  n = FreeFile
  Open Environ("FILL_CELLS") For Input As #n
  r = 1
  Do While Not EOF(n)
    Line Input #n, text
    cells = Split(text, Chr(9))
    For c = 0 To UBound(cells)
      If cells(c) <> "" Then sheet.getCellByPosition(c, r).setString(cells(c))
    Next
    r = r + 1
  Loop
  Close #n
  Dim save(0) As New com.sun.star.beans.PropertyValue
  save(0).Name = "FilterName"
  save(0).Value = "Calc MS Excel 2007 XML"
  doc.storeToURL(ConvertToURL(Environ("FILL_OUT")), save())
  doc.close(True)
End Sub`;

const xmlText = (text: string): string => text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');

/**
 * Writes `out`: the workbook with the rows under the header of `sheet` replaced by `rows` (plain
 * text cells without tabs or line breaks, as typed).
 */
export function fillWorkbookByLibreOffice(file: string, sheet: string, rows: readonly (readonly string[])[], out: string): void {
  const work = mkdtempSync(join(tmpdir(), 'barnlow-lo-fill-'));
  const profile = `file://${join(work, 'profile')}`;
  const run = (args: string[], env: Record<string, string> = {}): void => {
    execFileSync('soffice', [`-env:UserInstallation=${profile}`, '--headless', '--invisible', ...args], {
      stdio: 'pipe', timeout: 300_000, env: { ...process.env, HOME: work, ...env },
    });
  };
  try {
    run(['--terminate_after_init']);
    writeFileSync(join(work, 'profile', 'user', 'basic', 'Standard', 'Module1.xba'),
      '<?xml version="1.0" encoding="UTF-8"?>\n<!DOCTYPE script:module PUBLIC "-//OpenOffice.org//DTD OfficeDocument 1.0//EN" "module.dtd">\n' +
      `<script:module xmlns:script="http://openoffice.org/2000/script" script:name="Module1" script:language="StarBasic">${xmlText(MACRO)}</script:module>`);
    const cells = join(work, 'cells.tsv');
    writeFileSync(cells, rows.map((row) => row.join('\t')).join('\n') + '\n');
    run(['macro:///Standard.Module1.Fill'], { FILL_IN: file, FILL_OUT: out, FILL_SHEET: sheet, FILL_CELLS: cells });
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
}
