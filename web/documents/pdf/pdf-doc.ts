// The pages' own PDF 1.4 writer: US-letter pages, Times-Roman and Times-Bold in WinAnsi,
// lines, rectangles and JPEG pictures, placed from the top-left corner of the page.
import { jpegInfo } from './jpeg-info';
import { textWidth } from './measure';
import { pdfColor, pdfNumber, pdfString, pdfTextString, type Rgb } from './pdf-text';
import { assemblePdf } from './pdf-file';

export interface PdfImage {
  name: string;
  w: number;
  h: number;
  gray: boolean;
  data: Uint8Array;
}

export interface TextOptions {
  align?: 'right' | 'center' | string;
  bold?: boolean;
  color?: Rgb;
}

export interface RectOptions {
  lw?: number;
  dash?: boolean;
  fill?: Rgb;
  stroke?: Rgb;
}

export interface LineOptions {
  lw?: number;
  color?: Rgb;
}

const TEXT_COLOR: Rgb = [17, 17, 17];
const LINE_COLOR: Rgb = [90, 90, 90];
const LINE_WIDTH = 0.6;
/** The baseline sits this many font sizes below the y given. */
const BASELINE = 0.8;

/** The same bytes of the same buffer: a picture drawn again is stored once. */
function sameBytes(a: Uint8Array, b: Uint8Array): boolean {
  return a.buffer === b.buffer && a.byteOffset === b.byteOffset && a.byteLength === b.byteLength;
}

export class PdfDoc {
  pages: string[][] = [];
  imgs: PdfImage[] = [];
  readonly W: number;
  readonly H: number;

  constructor(landscape = true) {
    this.W = landscape ? 792 : 612;
    this.H = landscape ? 612 : 792;
  }

  page(): this {
    this.pages.push([]);
    return this;
  }

  get pageCount(): number {
    return this.pages.length;
  }

  get cur(): string[] {
    if (this.pages.length === 0) this.page();
    return this.pages[this.pages.length - 1]!;
  }

  text(x: number, y: number, text: string, size: number, options: TextOptions = {}): this {
    if (text === '') return this;
    const width = options.align === 'right' || options.align === 'center' ? textWidth(text, size, options.bold) : 0;
    const left = options.align === 'right' ? x - width : options.align === 'center' ? x - width / 2 : x;
    const font = options.bold ? '/F2' : '/F1';
    const n = pdfNumber;
    this.cur.push(
      `BT ${pdfColor(options.color ?? TEXT_COLOR)} rg ${font} ${n(size)} Tf ${n(left)} ${n(this.H - y - BASELINE * size)} Td (${pdfString(text)}) Tj ET`,
    );
    return this;
  }

  rect(x: number, y: number, w: number, h: number, options: RectOptions = {}): this {
    const n = pdfNumber;
    const parts = [`${n(options.lw ?? LINE_WIDTH)} w`, options.dash ? '[2 2] 0 d' : '[] 0 d'];
    if (options.fill) parts.push(`${pdfColor(options.fill)} rg`);
    if (options.stroke) parts.push(`${pdfColor(options.stroke)} RG`);
    parts.push(`${n(x)} ${n(this.H - y - h)} ${n(w)} ${n(h)} re`);
    parts.push(options.fill && options.stroke ? 'B' : options.fill ? 'f' : 'S');
    this.cur.push(parts.join(' '));
    return this;
  }

  line(x1: number, y1: number, x2: number, y2: number, options: LineOptions = {}): this {
    const n = pdfNumber;
    this.cur.push(
      `${n(options.lw ?? LINE_WIDTH)} w [] 0 d ${pdfColor(options.color ?? LINE_COLOR)} RG ` +
        `${n(x1)} ${n(this.H - y1)} m ${n(x2)} ${n(this.H - y2)} l S`,
    );
    return this;
  }

  /** Draws the picture as large as fits the box, aspect kept; its drawn size, or null when it can't be read. */
  jpeg(bytes: Uint8Array, x: number, y: number, maxW: number, maxH: number): { w: number; h: number } | null {
    const info = jpegInfo(bytes);
    if (!info || info.w === 0 || info.h === 0) return null;
    let img = this.imgs.find((i) => sameBytes(i.data, bytes));
    if (!img) {
      img = { name: `Im${this.imgs.length + 1}`, w: info.w, h: info.h, gray: info.gray, data: bytes };
      this.imgs.push(img);
    }
    const scale = Math.min(maxW / info.w, maxH / info.h);
    const w = info.w * scale;
    const h = info.h * scale;
    const n = pdfNumber;
    this.cur.push(`q ${n(w)} 0 0 ${n(h)} ${n(x)} ${n(this.H - y - h)} cm /${img.name} Do Q`);
    return { w, h };
  }

  /** The finished file. */
  bytes(title = 'Barnlow'): Uint8Array<ArrayBuffer> {
    if (this.pages.length === 0) this.page();
    return assemblePdf(this.pages, this.imgs, this.W, this.H, pdfTextString(title));
  }
}
