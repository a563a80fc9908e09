// How numbers and texts are written inside a PDF file.
import { winAnsiCodes } from './winansi';

/** Past this a number's shortest form has an exponent, which a PDF file cannot hold. */
const LARGEST_WRITTEN = 1e21;

/**
 * Rounded to hundredths, in its shortest decimal form (12.5, 0.8, 100). A position or size that
 * is not a finite number (NaN, Infinity, or so large it would be written with an exponent) would
 * damage the page, so it is refused with an error.
 */
export function pdfNumber(n: number): string {
  const r = Math.round(n * 100) / 100;
  if (typeof r !== 'number' || !Number.isFinite(r) || Math.abs(r) >= LARGEST_WRITTEN) {
    throw new RangeError(`The PDF writer was given a position or size that is not a finite number: ${String(n)}`);
  }
  return String(Object.is(r, -0) ? 0 : r);
}

export type Rgb = readonly [number, number, number];

/** A colour of three values 0 to 255 as three fractions. */
export function pdfColor(rgb: Rgb): string {
  return rgb.map((v) => pdfNumber(v / 255)).join(' ');
}

/** The inside of a PDF string: WinAnsi codes, "(", ")" and "\" escaped, codes from 128 in octal; plain ASCII. */
export function pdfString(text: string): string {
  let out = '';
  for (const code of winAnsiCodes(text)) {
    if (code === 0x28 || code === 0x29 || code === 0x5c) out += '\\' + String.fromCharCode(code);
    else if (code < 128) out += String.fromCharCode(code);
    else out += '\\' + code.toString(8);
  }
  return out;
}

/**
 * The inside of a PDF text string for the document information, so any title reads back as
 * typed: printable ASCII as it stands, else UTF-16BE with its byte-order mark; every byte
 * outside printable ASCII in octal.
 */
export function pdfTextString(text: string): string {
  if (/^[\x20-\x7e]*$/.test(text)) return Array.from(text, (ch) => pdfByte(ch.charCodeAt(0))).join('');
  const units = '\uFEFF' + text.normalize('NFC').replace(LONE_SURROGATE, '\uFFFD');
  let out = '';
  for (let i = 0; i < units.length; i++) {
    const unit = units.charCodeAt(i);
    out += pdfByte(unit >> 8) + pdfByte(unit & 0xff);
  }
  return out;
}

const LONE_SURROGATE = /[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/g;

function pdfByte(b: number): string {
  if (b === 0x28 || b === 0x29 || b === 0x5c) return '\\' + String.fromCharCode(b);
  if (b >= 32 && b < 127) return String.fromCharCode(b);
  return '\\' + b.toString(8).padStart(3, '0');
}
