// The printed documents as a PDF: the same sections as on screen, tables carried over pages with
// their header row, every page with its footer and number.
import { PdfDoc } from '../../documents';
import { fitText, textWidth, wrapText } from '../../documents';
import type { Rgb } from '../../documents';
import type { PrintDoc, PrintSection, PrintTable } from './print-doc';
import type { PrintFarm } from './records-html';
import { printDate } from './shown-values';

const M = 36;
const GREY: Rgb = [102, 102, 102];
const HEAD_FILL: Rgb = [232, 232, 232];
const LABEL_W = 140;
const CELL = 8.5;
const CELL_LINE = 10.5;

/** The few signs the two fonts lack, in words they have. */
export function pdfSafeText(text: string): string {
  return text.replace(/≈/g, '~').replace(/\s*→\s*/g, ' to ').replace(/[✓✔]/g, 'OK');
}

/** A word wider than the width is split into pieces that fit, so that wrapping keeps all of it. */
export function breakLongWords(text: string, width: number, size: number, bold = false): string {
  return text.split(/(\s+)/).map((word) => {
    if (word.trim() === '' || textWidth(word, size, bold) <= width) return word;
    const pieces: string[] = [];
    let piece = '';
    for (const ch of Array.from(word)) {
      if (piece !== '' && textWidth(piece + ch, size, bold) > width) {
        pieces.push(piece);
        piece = '';
      }
      piece += ch;
    }
    pieces.push(piece);
    return pieces.join(' ');
  }).join('');
}

/** The text in lines of the width, long words split rather than cut; "…" only past the last line. */
function wrapWhole(text: string, width: number, size: number, maxLines: number, bold = false): string[] {
  // Most cells are one short line: measured once.
  const oneLine = pdfSafeText(text).split(/\s+/).filter((w) => w !== '').join(' ');
  if (oneLine === '') return [];
  if (textWidth(oneLine, size, bold) <= width) return [oneLine];
  return wrapText(breakLongWords(pdfSafeText(text), width, size, bold), width, size, maxLines, bold);
}

class RecordsWriter {
  readonly pdf: PdfDoc;
  y = M;
  private pages = 0;
  private readonly width: number;
  private readonly last: number;

  constructor(landscape: boolean, private readonly footer: string) {
    this.pdf = new PdfDoc(landscape);
    this.width = this.pdf.W - 2 * M;
    this.last = this.pdf.H - 40;
  }

  closePage(): void {
    if (this.pages > 0) this.pdf.text(M, this.pdf.H - 26, `${this.footer} · page ${this.pages}`, 8, { color: GREY });
  }

  newPage(): void {
    this.closePage();
    this.pdf.page();
    this.pages++;
    this.y = M;
  }

  /** True when a new page was started to make room. */
  room(h: number): boolean {
    if (this.y + h <= this.last) return false;
    this.newPage();
    return true;
  }

  header(doc: PrintDoc, logo: Uint8Array | null, farmName: string): void {
    this.newPage();
    const { pdf } = this;
    const drawn = logo ? pdf.jpeg(logo, pdf.W - M - 60, M, 60, 44) : null;
    for (const line of wrapWhole(doc.title, this.width - 200, 18, 2, true)) {
      pdf.text(M, this.y, line, 18, { bold: true });
      this.y += 24;
    }
    for (const line of doc.sub) {
      pdf.text(M, this.y, fitText(pdfSafeText(line), this.width - 200, 10), 10);
      this.y += 13;
    }
    pdf.text(pdf.W - M - (drawn ? 66 : 0), M, fitText(pdfSafeText(farmName), 190, 10, true), 10, { bold: true, align: 'right' });
    this.y = Math.max(this.y, M + 48);
    pdf.line(M, this.y, M + this.width, this.y, { lw: 1.2 });
    this.y += 10;
  }

  section(s: PrintSection): void {
    const { pdf } = this;
    this.room(40);
    pdf.text(M, this.y, fitText(pdfSafeText(s.title), this.width, 12, true), 12, { bold: true });
    this.y += 16;
    pdf.line(M, this.y, M + this.width, this.y, { lw: 0.5, color: [128, 128, 128] });
    this.y += 5;
    if (s.kv) this.pairs(s);
    else if (s.table) this.table(s.table, s.empty);
    this.y += 6;
  }

  private pairs(s: PrintSection): void {
    const { pdf } = this;
    const kv = s.kv ?? [];
    if (kv.length === 0 && s.empty) {
      pdf.text(M, this.y, s.empty, 9, { color: GREY });
      this.y += 14;
    }
    for (const [label, value] of kv) {
      const lines = wrapWhole(value, this.width - LABEL_W, 9.5, 4);
      const h = Math.max(1, lines.length) * 12 + 2;
      this.room(h);
      pdf.text(M, this.y, fitText(pdfSafeText(label), LABEL_W - 6, 9.5, true), 9.5, { bold: true });
      lines.forEach((line, i) => pdf.text(M + LABEL_W, this.y + i * 12, line, 9.5));
      this.y += h;
    }
    this.y += 6;
  }

  private headRow(t: PrintTable, xs: number[], ws: number[]): void {
    const { pdf } = this;
    pdf.rect(M, this.y, this.width, 14, { fill: HEAD_FILL });
    t.cols.forEach((c, i) => pdf.text(xs[i]! + 3, this.y + 3, fitText(pdfSafeText(c), ws[i]! - 6, CELL, true), CELL, { bold: true }));
    this.y += 14;
  }

  private table(t: PrintTable, empty: string): void {
    const { pdf } = this;
    const rows = t.rows;
    if (rows.length === 0) {
      pdf.text(M, this.y, empty, 9, { color: GREY });
      this.y += 16;
      return;
    }
    const rel = t.cols.map((_, i) => (Number.isFinite(t.widths[i]) && t.widths[i]! > 0 ? t.widths[i]! : 1));
    const total = rel.reduce((a, b) => a + b, 0);
    const ws = rel.map((w) => (w / total) * this.width);
    const xs: number[] = [];
    ws.reduce((x, w) => (xs.push(x), x + w), M);
    this.headRow(t, xs, ws);
    for (const row of rows) {
      const cells = ws.map((w, i) => wrapWhole(row[i] ?? '', w - 6, CELL, 6));
      const h = Math.max(1, ...cells.map((c) => c.length)) * CELL_LINE + 4;
      if (this.room(h)) this.headRow(t, xs, ws);
      cells.forEach((lines, i) => lines.forEach((line, k) => pdf.text(xs[i]! + 3, this.y + 2.5 + k * CELL_LINE, line, CELL)));
      this.y += h;
      pdf.line(M, this.y, M + this.width, this.y, { lw: 0.3, color: [178, 178, 178] });
    }
    this.y += 6;
  }
}

/** The documents, each from a new page, as the bytes of one PDF. */
export function recordsPdf(docs: readonly PrintDoc[], logo: Uint8Array | null, landscape: boolean, farm: PrintFarm, today: string): Uint8Array {
  const farmName = farm.name || 'Barnlow';
  const w = new RecordsWriter(landscape, `From ${farmName}'s Barnlow records · printed ${printDate(today)}`);
  for (const doc of docs) {
    w.header(doc, logo, farmName);
    for (const s of doc.sections) w.section(s);
  }
  w.closePage();
  return w.pdf.bytes(docs.length === 1 ? docs[0]!.title : farmName);
}
