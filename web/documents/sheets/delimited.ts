// Delimited text (comma, tab or semicolon separated) to rows of text cells. Every row, cell and
// character kept is counted against the read's limits.
import { ReadBudget } from './read-budget';

const QUOTE = 0x22;
const LF = 0x0a;
const CR = 0x0d;

/** The separator the first line uses most: tab, then semicolon, over comma. */
function separatorOf(text: string): number {
  const lf = text.indexOf('\n');
  let first = lf < 0 ? text : text.slice(0, lf);
  if (first.endsWith('\r')) first = first.slice(0, -1);
  const count = (ch: string): number => first.split(ch).length - 1;
  const commas = count(',');
  if (count('\t') > commas) return 0x09;
  if (count(';') > commas) return 0x3b;
  return 0x2c;
}

/** True when some cell holds more than white space. */
export function hasContent(row: readonly string[]): boolean {
  return row.some((cell) => cell.trim() !== '');
}

/** Cuts the text into rows; cells are taken as slices of the text, quoted parts joined. */
export function readDelimited(input: string, budget = new ReadBudget()): string[][] {
  const text = input.startsWith('\uFEFF') ? input.slice(1) : input;
  const sep = separatorOf(text);
  const rows: string[][] = [];
  let row: string[] = [];
  /** The cell's text before `from`, where quoted parts broke it. */
  let head = '';
  let from = 0;
  let quoted = false;
  const endCell = (at: number): void => {
    const cell = head + text.slice(from, at);
    budget.cellPlaces(1);
    budget.chars(cell.length);
    row.push(cell);
    head = '';
  };
  const endRow = (): void => {
    if (hasContent(row)) {
      budget.row();
      rows.push(row);
    }
    row = [];
  };
  const n = text.length;
  for (let i = 0; i < n; i++) {
    const ch = text.charCodeAt(i);
    if (quoted) {
      if (ch !== QUOTE) continue;
      head += text.slice(from, i);
      if (text.charCodeAt(i + 1) === QUOTE) {
        head += '"';
        i++;
      } else quoted = false;
      from = i + 1;
    } else if (ch === QUOTE) {
      head += text.slice(from, i);
      quoted = true;
      from = i + 1;
    } else if (ch === sep) {
      endCell(i);
      from = i + 1;
    } else if (ch === LF || ch === CR) {
      endCell(i);
      endRow();
      if (ch === CR && text.charCodeAt(i + 1) === LF) i++;
      from = i + 1;
    }
  }
  if (head !== '' || from < n || row.length > 0) {
    endCell(n);
    endRow();
  }
  return rows;
}
