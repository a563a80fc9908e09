// Reads a workbook back with LibreOffice headless: every sheet to CSV, then each CSV with Python.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, join } from 'node:path';
import { readFolderWithPython } from '../web/documents/python-csv';

/** Every sheet of the workbook as rows, by sheet name. */
export function sheetsByLibreOffice(file: string): Record<string, string[][]> {
  const work = mkdtempSync(join(tmpdir(), 'barnlow-lo-'));
  try {
    execFileSync('soffice', [
      `-env:UserInstallation=file://${join(work, 'profile')}`, '--headless', '--convert-to',
      'csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false,-1', '--outdir', join(work, 'out'), file,
    ], { stdio: 'pipe', timeout: 300_000, env: { ...process.env, HOME: work } });
    const stem = basename(file).replace(/\.[^.]+$/, '');
    const read = readFolderWithPython(join(work, 'out')) as Record<string, string[][]>;
    return Object.fromEntries(readdirSync(join(work, 'out')).map((name) => [name.slice(stem.length + 1, -4), read[name] ?? []]));
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
}

/**
 * Converts a file with LibreOffice headless to the given format, into the folder (read with the
 * import filter `infilter` when given); answers the new file.
 */
export function convertByLibreOffice(file: string, format: string, outDir: string, infilter?: string): string {
  const work = mkdtempSync(join(tmpdir(), 'barnlow-lo-'));
  try {
    execFileSync('soffice', [
      `-env:UserInstallation=file://${join(work, 'profile')}`, '--headless', ...(infilter ? [`--infilter=${infilter}`] : []),
      '--convert-to', format, '--outdir', outDir, file,
    ], { stdio: 'pipe', timeout: 300_000, env: { ...process.env, HOME: work } });
    return join(outDir, basename(file).replace(/\.[^.]+$/, `.${format.split(':')[0]}`));
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
}
