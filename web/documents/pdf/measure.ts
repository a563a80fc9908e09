// Measuring, cutting and wrapping text set in Times-Roman or Times-Bold.
import { PDF_WIDTHS_BOLD, PDF_WIDTHS_REGULAR } from './font-widths';
import { winAnsiCodes } from './winansi';

const ELLIPSIS = '…';
/** A glyph without a width counts as this many thousandths. */
const DEFAULT_WIDTH = 500;

/** The width in points of the text at the size. */
export function textWidth(text: string, size: number, bold = false): number {
  const widths = bold ? PDF_WIDTHS_BOLD : PDF_WIDTHS_REGULAR;
  let sum = 0;
  for (const code of winAnsiCodes(text)) sum += widths[code - 32] || DEFAULT_WIDTH;
  return (sum * size) / 1000;
}

/** The text when it fits; else its longest leading part that fits with "…"; else "". */
export function fitText(text: string, width: number, size: number, bold = false): string {
  if (textWidth(text, size, bold) <= width) return text;
  const chars = Array.from(text);
  const cut = (n: number): string => chars.slice(0, n).join('').trimEnd() + ELLIPSIS;
  let low = 0;
  let high = chars.length;
  while (low < high) {
    const mid = Math.floor((low + high + 1) / 2);
    if (textWidth(cut(mid), size, bold) <= width) low = mid;
    else high = mid - 1;
  }
  return low === 0 ? '' : cut(low);
}

/** The text's words in lines that each fit the width; the last of `maxLines` ends in "…" when words are left. */
export function wrapText(text: string, width: number, size: number, maxLines = 99, bold = false): string[] {
  const words = text.split(/\s+/).filter((w) => w !== '');
  const lines: string[] = [];
  let line = '';
  for (let i = 0; i < words.length; i++) {
    const word = words[i]!;
    const tried = line === '' ? word : `${line} ${word}`;
    if (line === '' || textWidth(tried, size, bold) <= width) {
      line = tried;
      continue;
    }
    lines.push(line);
    if (lines.length >= maxLines) {
      lines[lines.length - 1] = fitText(`${line} ${words.slice(i).join(' ')}`, width, size, bold);
      return lines.map((l, k) => (k === lines.length - 1 ? l : fitText(l, width, size, bold)));
    }
    line = word;
  }
  if (line !== '') lines.push(line);
  return lines.map((l) => fitText(l, width, size, bold));
}
