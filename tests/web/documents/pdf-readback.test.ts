import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { textWidth } from '../../../web/documents/pdf/measure';
import { PdfDoc } from '../../../web/documents/pdf/pdf-doc';
import { grayJpeg } from '../../support/gray-jpeg';

// PDFs read back by qpdf and poppler. BARNLOW_SAMPLE_DIR keeps the sample sheet and its rendering.
const JPEG = new Uint8Array(readFileSync(join(import.meta.dirname, '../../fixtures/barn-48x32.jpg')));
const TITLE = 'Herd é€ list (spring)';

function sampleSheet(): Uint8Array {
  const doc = new PdfDoc();
  doc.text(36, 36, 'Barnlow sample sheet', 18, { bold: true });
  doc.text(756, 80, 'é€…', 12, { align: 'right' });
  doc.text(396, 120, 'Centre', 14, { align: 'center', bold: true });
  doc.text(36, 80, 'Left (a\\b) “quoted” – 5½ lb', 12, { color: [0, 70, 140] });
  doc.rect(36, 150, 200, 60, { fill: [230, 240, 220], stroke: [0, 90, 0], lw: 1.5 });
  doc.rect(260, 150, 200, 60, { dash: true });
  doc.rect(484, 150, 200, 60, { fill: [250, 220, 200] });
  doc.line(36, 230, 756, 230, { lw: 2, color: [200, 0, 0] });
  doc.jpeg(JPEG, 36, 250, 144, 144);
  doc.jpeg(grayJpeg(), 200, 250, 96, 96);
  doc.page().jpeg(JPEG, 36, 36, 48, 48);
  doc.text(36, 120, 'Second page', 12);
  return doc.bytes(TITLE);
}

let dir: string;
const run = (cmd: string, ...args: string[]): string => execFileSync(cmd, args, { cwd: dir, encoding: 'utf8' });

beforeAll(() => {
  dir = mkdtempSync(join(tmpdir(), 'barnlow-pdf-'));
  writeFileSync(join(dir, 'sample.pdf'), sampleSheet());
  writeFileSync(join(dir, 'empty.pdf'), new PdfDoc(false).bytes());
});
afterAll(() => rmSync(dir, { recursive: true, force: true }));

describe('PDF files read back by other programs', () => {
  test.each(['sample.pdf', 'empty.pdf'])('qpdf finds %s clean', (name) => {
    expect(run('qpdf', '--check', name)).toContain('No syntax or stream encoding errors found');
  });

  test.each<[string, string, string, string]>([
    ['sample.pdf', '2', '792 x 612 pts', TITLE],
    ['empty.pdf', '1', '612 x 792 pts', 'Barnlow'],
  ])('pdfinfo reads %s: %s pages of %s titled %j', (name, pages, size, title) => {
    const info = Object.fromEntries(run('pdfinfo', name).split('\n').map((l) => [l.slice(0, l.indexOf(':')), l.slice(l.indexOf(':') + 1).trim()]));
    expect([info.Pages, info['Page size']?.slice(0, size.length), info.Title, info.Producer]).toEqual([pages, size, title, 'Barnlow Farm Manager']);
  });

  test('pdftotext finds aligned words where textWidth puts them, and the WinAnsi characters', () => {
    const words = [...run('pdftotext', '-bbox', '-f', '1', '-l', '1', 'sample.pdf', '-').matchAll(/<word xMin="([\d.]+)" yMin="[\d.]+" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)<\/word>/g)]
      .map((m) => ({ text: m[3]!, xMin: Number(m[1]), xMax: Number(m[2]) }));
    const word = (text: string) => words.find((w) => w.text === text)!;
    const right = word('é€…');
    expect(right.xMax).toBeCloseTo(756, 1);
    expect(Math.abs(right.xMax - 756)).toBeLessThanOrEqual(0.05);
    expect(Math.abs(right.xMin - (756 - textWidth('é€…', 12)))).toBeLessThanOrEqual(0.05);
    const centre = word('Centre');
    const half = textWidth('Centre', 14, true) / 2;
    expect(Math.abs(centre.xMin - (396 - half))).toBeLessThanOrEqual(0.05);
    expect(Math.abs(centre.xMax - (396 + half))).toBeLessThanOrEqual(0.05);
    expect(words.map((w) => w.text)).toEqual(expect.arrayContaining(['(a\\b)', '“quoted”', '–', '5½']));
  });

  test('pdfimages lists the twice-drawn picture as one stored image, with its size and colour space', () => {
    const rows = run('pdfimages', '-list', 'sample.pdf').trim().split('\n').slice(2).map((l) => l.trim().split(/\s+/));
    // page num type width height color comp bpc enc interp object-id ...
    const stored = new Map(rows.map((r) => [r[10], [r[3], r[4], r[5], r[6], r[8]].join(' ')]));
    expect(rows.map((r) => r[0])).toEqual(['1', '1', '2']);
    expect([...stored.values()].sort()).toEqual(['48 32 rgb 3 jpeg', '8 8 gray 1 jpeg']);
  });

  test('pdftoppm renders every page', () => {
    run('pdftoppm', '-r', '72', '-png', 'sample.pdf', 'page');
    expect(readdirSync(dir).filter((f) => f.startsWith('page-')).sort()).toEqual(['page-1.png', 'page-2.png']);
    const keep = process.env.BARNLOW_SAMPLE_DIR;
    if (keep) for (const f of ['sample.pdf', 'page-1.png']) copyFileSync(join(dir, f), join(keep, `barnlow-${f}`));
  });
});
