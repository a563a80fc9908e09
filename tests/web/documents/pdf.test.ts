import { describe, expect, test } from 'vitest';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { PDF_WIDTHS_BOLD, PDF_WIDTHS_REGULAR } from '../../../web/documents/pdf/font-widths';
import { jpegInfo } from '../../../web/documents/pdf/jpeg-info';
import { fitText, textWidth, wrapText } from '../../../web/documents/pdf/measure';
import { PdfDoc } from '../../../web/documents/pdf/pdf-doc';
import { base64ToBytes, bytesToBase64 } from '../../../web/documents/pdf/base64';
import { WINANSI_EXTRA, winAnsiCodes } from '../../../web/documents/pdf/winansi';
import { HOSTILE } from '../../support/hostile';

const JPEG = new Uint8Array(readFileSync(join(import.meta.dirname, '../../fixtures/barn-48x32.jpg')));
/** Where the fixture's frame header keeps its number of colour components. */
const COMPONENTS_AT = 167;

function withByte(bytes: Uint8Array, at: number, value: number): Uint8Array {
  const copy = bytes.slice();
  copy[at] = value;
  return copy;
}

const latin1 = (bytes: Uint8Array): string => Buffer.from(bytes).toString('latin1');

describe('font tables and WinAnsi codes', () => {
  test.each<[string, number, number]>([
    [' ', 250, 250], ['0', 500, 500], ['9', 500, 500], ['W', 944, 1000], ['m', 778, 833], ['…', 1000, 1000],
  ])('%j is %i regular and %i bold', (ch, regular, bold) => {
    const code = winAnsiCodes(ch)[0]!;
    expect([PDF_WIDTHS_REGULAR[code - 32], PDF_WIDTHS_BOLD[code - 32]]).toEqual([regular, bold]);
  });

  test('both tables hold 224 widths, 0 exactly where WinAnsi assigns nothing', () => {
    for (const table of [PDF_WIDTHS_REGULAR, PDF_WIDTHS_BOLD]) {
      expect(table).toHaveLength(224);
      expect(table.flatMap((w, i) => (w === 0 ? [i + 32] : []))).toEqual([127, 129, 141, 143, 144, 157]);
    }
    expect(WINANSI_EXTRA.size).toBe(27);
    expect(new Set(WINANSI_EXTRA.values()).size).toBe(27);
  });

  test.each<[string, number[]]>([
    ['Az~', [65, 122, 126]],
    ['e\u0301', [233]],
    ['é€…“”•–—™Ÿ', [233, 128, 133, 147, 148, 149, 150, 151, 153, 159]],
    ['a\tb\nc\rd', [97, 32, 98, 32, 99, 32, 100]],
    ['\u00a0ÿ', [160, 255]],
    ['Ĩ🐐\u007f\u0081', [63, 63, 63, 63]],
  ])('%j -> %j', (text, codes) => {
    expect(winAnsiCodes(text)).toEqual(codes);
  });
});

describe('measuring, cutting and wrapping', () => {
  test.each<[string, number, boolean, number]>([
    ['', 12, false, 0],
    ['Wm', 10, false, 17.22],
    ['Wm', 10, true, 18.33],
    ['\u007f', 10, false, 4.44],
    ['🐐', 10, false, 4.44],
  ])('textWidth(%j, %i, bold %s) = %f', (text, size, bold, width) => {
    expect(textWidth(text, size, bold)).toBeCloseTo(width, 2);
  });

  test.each<[string, string, number, string]>([
    ['a text that fits is kept', 'Barn', 100, 'Barn'],
    ['not even one letter and "…" fit', 'Barn', 5, ''],
    ['a cut leaves no blank before "…"', 'ab cdefgh', textWidth('ab c…', 10) - 0.01, 'ab…'],
    ['the longest leading part that fits', 'abcdefgh', textWidth('abcd…', 10), 'abcd…'],
    ['a character outside the BMP is never split', '🐐🐐🐐🐐🐐🐐', textWidth('??…', 10), '🐐🐐…'],
  ])('fitText: %s', (_, text, width, out) => {
    expect(fitText(text, width, 10)).toBe(out);
  });

  test('wrapText keeps words together, cuts the last allowed line with "…" and every line fits', () => {
    const width = textWidth('gamma delta', 10);
    expect(wrapText('alpha beta gamma delta epsilon', width, 10)).toEqual(['alpha beta', 'gamma delta', 'epsilon']);
    const two = wrapText('alpha beta gamma delta epsilon', textWidth('epsilon', 10), 10, 2);
    expect(two).toHaveLength(2);
    expect(two[0]).toBe('alpha');
    expect(two[1]).toBe(fitText('beta gamma delta epsilon', textWidth('epsilon', 10), 10));
    expect(two[1]!.endsWith('…')).toBe(true);
    expect(wrapText('  \n\t ', 50, 10)).toEqual([]);
    expect(wrapText('Supercalifragilistic', 40, 10)).toEqual([fitText('Supercalifragilistic', 40, 10)]);
    for (const text of HOSTILE) {
      for (const line of wrapText(text, 120, 9, 3, true)) expect(textWidth(line, 9, true)).toBeLessThanOrEqual(120);
    }
  });
});

describe('jpegInfo', () => {
  test.each<[string, Uint8Array, ReturnType<typeof jpegInfo>]>([
    ['the colour fixture', JPEG, { w: 48, h: 32, gray: false }],
    ['one component is grey', withByte(JPEG, COMPONENTS_AT, 1), { w: 48, h: 32, gray: true }],
    ['four components (CMYK) are not drawn', withByte(JPEG, COMPONENTS_AT, 4), null],
    ['a file cut before its frame header', JPEG.slice(0, 160), null],
    ['bytes that are not a JPEG', new Uint8Array([0x89, 0x50, 0x4e, 0x47, 0, 0, 0, 0, 0, 0, 0, 0]), null],
    ['an empty file', new Uint8Array(), null],
  ])('%s', (_, bytes, info) => {
    expect(jpegInfo(bytes)).toEqual(info);
  });
});

describe('PdfDoc content lines', () => {
  test.each<[string, (d: PdfDoc) => unknown, string | null]>([
    ['left text, baseline 0.8 size below y', (d) => d.text(10, 20, 'Hi', 10), 'BT 0.07 0.07 0.07 rg /F1 10 Tf 10 584 Td (Hi) Tj ET'],
    ['bold, right-aligned, coloured', (d) => d.text(100, 0, 'Wm', 10, { align: 'right', bold: true, color: [255, 0, 51] }), 'BT 1 0 0.2 rg /F2 10 Tf 81.67 604 Td (Wm) Tj ET'],
    ['centred', (d) => d.text(100, 0, 'Wm', 10, { align: 'center' }), 'BT 0.07 0.07 0.07 rg /F1 10 Tf 91.39 604 Td (Wm) Tj ET'],
    ['escapes and octal', (d) => d.text(0, 0, '(a\\b) é€\tx', 10), 'BT 0.07 0.07 0.07 rg /F1 10 Tf 0 604 Td (\\(a\\\\b\\) \\351\\200 x) Tj ET'],
    ['an empty text draws nothing', (d) => d.text(0, 0, '', 10), null],
    ['a stroked rectangle', (d) => d.rect(10, 20, 30, 40), '0.6 w [] 0 d 10 552 30 40 re S'],
    ['filled and stroked, dashed', (d) => d.rect(0, 0, 1.234, 5, { lw: 2, dash: true, fill: [255, 255, 255], stroke: [0, 0, 0] }), '2 w [2 2] 0 d 1 1 1 rg 0 0 0 RG 0 607 1.23 5 re B'],
    ['filled only', (d) => d.rect(0, 0, 5, 5, { fill: [0, 0, 0] }), '0.6 w [] 0 d 0 0 0 rg 0 607 5 5 re f'],
    ['a line', (d) => d.line(0, 0, 792, 612), '0.6 w [] 0 d 0.35 0.35 0.35 RG 0 612 m 792 0 l S'],
    ['a picture enlarged to its box', (d) => d.jpeg(JPEG, 10, 10, 96, 100), 'q 96 0 0 64 10 538 cm /Im1 Do Q'],
  ])('%s', (_, draw, line) => {
    const doc = new PdfDoc();
    draw(doc);
    expect(doc.pages.flat()).toEqual(line === null ? [] : [line]);
  });

  test('page, pageCount and cur chain and start the first page', () => {
    const doc = new PdfDoc(false);
    expect([doc.W, doc.H, doc.pageCount]).toEqual([612, 792, 0]);
    expect(doc.cur).toEqual([]);
    expect(doc.page().text(0, 0, 'x', 8).rect(0, 0, 1, 1).pageCount).toBe(2);
    expect(doc.pages[1]).toHaveLength(2);
  });

  test.each<[string, (d: PdfDoc) => unknown]>([
    ['a text at NaN', (d) => d.text(Number.NaN, 10, 'Daisy', 10)],
    ['a text of infinite size', (d) => d.text(10, 10, 'Daisy', Number.POSITIVE_INFINITY)],
    ['a rectangle below the page without end', (d) => d.rect(0, Number.NEGATIVE_INFINITY, 5, 5)],
    ['a rectangle of NaN width', (d) => d.rect(0, 0, Number.NaN, 5)],
    ['a line to NaN', (d) => d.line(0, 0, Number.NaN, 5)],
    ['a line of NaN width', (d) => d.line(0, 0, 5, 5, { lw: Number.NaN })],
    ['a picture in a box of NaN', (d) => d.jpeg(JPEG, 0, 0, Number.NaN, 10)],
    ['a position written with an exponent', (d) => d.text(1e300, 10, 'Daisy', 10)],
  ])('%s is refused with an error, and nothing is drawn', (_, draw) => {
    const doc = new PdfDoc();
    expect(() => draw(doc)).toThrow(/not a finite number/);
    expect(doc.pages.flat()).toEqual([]);
    expect(new TextDecoder('latin1').decode(doc.bytes())).not.toMatch(/NaN|Infinity|e\+/);
  });

  test('an unreadable picture is not drawn', () => {
    const doc = new PdfDoc();
    expect(doc.jpeg(withByte(JPEG, COMPONENTS_AT, 4), 0, 0, 10, 10)).toBeNull();
    expect(doc.jpeg(JPEG, 0, 0, 0, 10)).toEqual({ w: 0, h: 0 });
    expect(doc.imgs).toHaveLength(1);
  });
});

/** The file's objects by number, and its cross-reference offsets. */
function structure(bytes: Uint8Array): { objects: Map<number, string>; xref: number[]; trailer: string; startxref: number } {
  const text = latin1(bytes);
  const objects = new Map<number, string>();
  for (const m of text.matchAll(/(\d+) 0 obj\n([\s\S]*?)\nendobj\n/g)) objects.set(Number(m[1]), m[2]!);
  const xrefAt = text.lastIndexOf('\nxref\n') + 1;
  const entries = text.slice(xrefAt).split('\n').slice(3).filter((l) => / 00000 n $/.test(l));
  return {
    objects,
    xref: entries.map((l) => Number(l.slice(0, 10))),
    trailer: text.slice(text.indexOf('trailer\n')),
    startxref: Number(/startxref\n(\d+)\n%%EOF\n$/.exec(text)?.[1]),
  };
}

describe('PdfDoc files', () => {
  test('an empty document is one empty page in 7 objects', () => {
    const bytes = new PdfDoc().bytes();
    const text = latin1(bytes);
    const xrefAt = text.lastIndexOf('\nxref\n') + 1;
    expect(text.startsWith('%PDF-1.4\n%\u00e2\u00e3\u00cf\u00d3\n')).toBe(true);
    const s = structure(bytes);
    expect([...s.objects.keys()]).toEqual([1, 2, 3, 4, 5, 6, 7]);
    expect(s.objects.get(2)).toBe('<< /Type /Pages /Kids [6 0 R] /Count 1 >>');
    expect(s.objects.get(5)).toBe('<< /Length 0 >>\nstream\n\nendstream');
    expect(s.objects.get(6)).toBe('<< /Type /Page /Parent 2 0 R /MediaBox [0 0 792 612] /Resources << /Font << /F1 3 0 R /F2 4 0 R >> >> /Contents 5 0 R >>');
    expect(s.objects.get(7)).toBe('<< /Title (Barnlow) /Producer (Barnlow Farm Manager) >>');
    expect(s.trailer).toContain('<< /Size 8 /Root 1 0 R /Info 7 0 R >>');
    expect(s.startxref).toBe(xrefAt);
    s.xref.forEach((offset, i) => expect(text.startsWith(`${i + 1} 0 obj\n`, offset)).toBe(true));
    const xref = text.slice(s.startxref);
    expect(xref.split('\n').slice(2, 10).map((l) => l.length + 1)).toEqual(Array<number>(8).fill(20));
  });

  test('a picture drawn on two pages is stored once and named in both pages\' resources', () => {
    const doc = new PdfDoc(false);
    doc.jpeg(JPEG, 0, 0, 48, 32);
    doc.page().jpeg(JPEG, 0, 0, 24, 24);
    doc.jpeg(JPEG.slice(), 0, 0, 24, 24);
    const s = structure(doc.bytes('Pics'));
    expect(doc.imgs.map((i) => i.name)).toEqual(['Im1', 'Im2']);
    expect(s.objects.get(5)!.startsWith('<< /Type /XObject /Subtype /Image /Width 48 /Height 32 /ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /DCTDecode /Length 322 >>\nstream\n')).toBe(true);
    expect(s.objects.get(8)).toContain('/MediaBox [0 0 612 792]');
    expect(s.objects.get(8)).toContain('/XObject << /Im1 5 0 R /Im2 6 0 R >>');
    expect(s.objects.get(10)).toContain('/XObject << /Im1 5 0 R /Im2 6 0 R >>');
    expect(s.objects.get(2)).toBe('<< /Type /Pages /Kids [8 0 R 10 0 R] /Count 2 >>');
  });

  test('the title is UTF-16 text with every byte outside printable ASCII escaped, so the file stays ASCII', () => {
    const doc = new PdfDoc();
    doc.text(0, 0, HOSTILE.join(' '), 9);
    const bytes = doc.bytes('Ĩ (é€) \\ \u0000');
    const s = structure(bytes);
    expect(s.objects.get(s.objects.size)).toBe(
      String.raw`<< /Title (\376\377\001\(\000 \000\(\000\351 \254\000\)\000 \000\\\000 \000\000) /Producer (Barnlow Farm Manager) >>`,
    );
    const afterHeader = bytes.subarray(15);
    expect(afterHeader.every((b) => b < 128)).toBe(true);
  });
});

describe('base64', () => {
  test('round trips every byte value and large files in slices', () => {
    const all = Uint8Array.from({ length: 256 * 300 }, (_, i) => (i * 7) % 256);
    const text = bytesToBase64(all);
    expect(text).toBe(Buffer.from(all).toString('base64'));
    expect(base64ToBytes(text)).toEqual(all);
    expect(bytesToBase64(new Uint8Array())).toBe('');
  });

  test.each(['not base64!', 'abc=d', '€'])('%j is refused', (text) => {
    expect(() => base64ToBytes(text)).toThrow("That isn't base64 text");
  });
});
