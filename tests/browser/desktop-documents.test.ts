import { afterAll, beforeAll, expect, test } from 'vitest';
import { build } from 'esbuild';
import ExcelJS from 'exceljs';
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { eventLine } from '../../web/core/log/event';
import { farmEvents } from '../web/documents/farm';
import { entityBombWorkbook } from '../support/entity-bomb';
import { startDriverSession, type DriverSession } from './support/webdriver';
import { desktopDescribe, PROGRAM } from './support/desktop-program';
import { repoRoot } from '../../scripts/version.mjs';

// The real program under the test run's display: Export everything, a PDF saved through the
// host, and the workbook reader in WebKitGTK. BARNLOW_SCREENSHOT_DIR keeps the export window's picture.
const JPEG = readFileSync(join(repoRoot, 'tests', 'fixtures', 'barn-48x32.jpg')).toString('base64');

/** The documents bundle as a script that leaves `barnlowDocs` on window. */
async function documentsScript(): Promise<string> {
  const out = await build({
    entryPoints: [join(repoRoot, 'tests/browser/fixtures/desktop-documents.ts')],
    bundle: true, format: 'iife', globalName: 'barnlowDocs', write: false, logLevel: 'warning',
  });
  // The session runs scripts inside a function, where a leading "use strict" is not allowed.
  return `${out.outputFiles[0]!.text.replace(/^"use strict";/, '')}\nwindow.barnlowDocs = barnlowDocs;`;
}

desktopDescribe('documents in the desktop program', true, () => {
  let home: string;
  let documents: string;
  let session: DriverSession;
  const events = farmEvents();

  beforeAll(async () => {
    home = mkdtempSync(join(tmpdir(), 'barnlow-docs-'));
    documents = join(home, 'Documents');
    mkdirSync(documents);
    const dataFolder = join(home, 'data', 'com.barnlow.farm');
    mkdirSync(dataFolder, { recursive: true });
    writeFileSync(join(dataFolder, 'barnlow-log.jsonl'), events.map((e) => eventLine(e) + '\n').join(''));
    session = await startDriverSession(PROGRAM, { ...process.env, HOME: home, XDG_DATA_HOME: join(home, 'data'), XDG_CONFIG_HOME: join(home, '.config') });
    await session.run('while (!document.querySelector("#app header.top")) await new Promise((r) => setTimeout(r, 50));');
    await session.run(`${await documentsScript()}\nreturn null;`);
  });

  afterAll(async () => {
    await session?.close();
    rmSync(home, { recursive: true, force: true });
  });

  test('Export everything shows its window and writes the 21 CSV files, the record file and the pictures', async () => {
    const { place, today } = await session.run<{ place: string | null; today: string }>(`
      await window.hostBridge.invoke('save_photo', { id: 'pDaisy', data: ${JSON.stringify(JPEG)} });
      const pages = await import(document.querySelector('script[src]').src);
      const now = new Date();
      const today = now.getFullYear() + '-' + String(now.getMonth() + 1).padStart(2, '0') + '-' + String(now.getDate()).padStart(2, '0');
      const place = await pages.exportEverything();
      while (!document.querySelector('#expWin .expok')) await new Promise((r) => setTimeout(r, 50));
      return { place, today };
    `);
    const folder = join(documents, 'Barnlow Exports', `Barnlow export ${today}`);
    expect(place).toBe(folder);
    const files = readdirSync(folder);
    expect(files.filter((f) => f !== 'photos')).toHaveLength(22);
    expect(readdirSync(join(folder, 'photos'))).toEqual(['pDaisy.jpg']);
    expect(readFileSync(join(folder, 'barnlow-log.jsonl'), 'utf8')).toBe(events.map((e) => eventLine(e) + '\n').join(''));
    const shot = await session.screenshot();
    expect(shot.subarray(1, 4).toString()).toBe('PNG');
    const keep = process.env.BARNLOW_SCREENSHOT_DIR;
    if (keep) writeFileSync(join(keep, 'barnlow-export-window.png'), shot);
  });

  test('a PDF made in the program and saved through the host as base64 passes qpdf', async () => {
    const place = await session.run<string>(`
      const { documents, exportFiles } = window.barnlowDocs;
      const doc = new documents.PdfDoc(false);
      doc.text(306, 72, 'Herd é€ (spring) … ✓', 18, { align: 'center', bold: true });
      doc.rect(72, 120, 468, 40, { fill: [230, 240, 220], stroke: [0, 90, 0] });
      doc.jpeg(documents.base64ToBytes(${JSON.stringify(JPEG)}), 72, 180, 200, 200);
      doc.page().text(72, 72, 'Second page', 12);
      return exportFiles('Printed records', { 'herd.pdf': 'base64:' + documents.bytesToBase64(doc.bytes('Herd é€')) }, false);
    `);
    const pdf = join(place, 'herd.pdf');
    expect(execFileSync('qpdf', ['--check', pdf], { encoding: 'utf8' })).toContain('No syntax or stream encoding errors found');
    expect(execFileSync('pdfinfo', [pdf], { encoding: 'utf8' })).toMatch(/Title:\s+Herd é€\n[\s\S]*Pages:\s+2\n/);
  });

  test('the workbook reader in WebKitGTK gives the rows Chromium gives', async () => {
    const wb = new ExcelJS.Workbook();
    const herd = wb.addWorksheet('Herd');
    herd.addRow(['tag', 'name', 'born', 'polled']);
    herd.addRow([7, { richText: [{ text: 'Big ' }, { font: { bold: true }, text: 'Bess' }] }, new Date(Date.UTC(2024, 2, 14)), true]);
    herd.getCell('A4').value = 'A4';
    herd.getCell('C4').value = 'C4';
    wb.addWorksheet('Lists').addRow(['goat']);
    const bytes = Buffer.from(await wb.xlsx.writeBuffer()).toString('base64');
    const lo = readFileSync(join(repoRoot, 'tests/fixtures/sheets/libreoffice-herd.xlsx')).toString('base64');
    const read = await session.run<unknown[]>(`
      const { documents } = window.barnlowDocs;
      const out = [];
      for (const b64 of args[0]) out.push(await documents.sheetRows(documents.base64ToBytes(b64)));
      for (const b64 of args[1]) out.push(await documents.sheetRows(documents.base64ToBytes(b64)).catch((e) => e.message));
      return out;
    `, [bytes, lo], [Buffer.from('tag,name').toString('base64'), Buffer.from(entityBombWorkbook()).toString('base64')]);
    expect(read).toEqual([
      [{ name: 'Herd', rows: [['tag', 'name', 'born', 'polled'], ['7', 'Big Bess', '45365', 'Yes'], ['A4', '', 'C4']] }],
      [{ name: 'Herd', rows: [['tag', 'name', 'born', 'polled', 'weight'], ['7', 'Bess "B", é€', '45365', '1', '12.5'], ['8', '', '03/15/2024', '0']] }],
      'Not an .xlsx file',
      'Not an .xlsx file',
    ]);
  });
});
