// Counts what a reader keeps (rows, cells, characters) and refuses the file the moment it would
// pass a limit, so a hostile file fails before it has filled the memory.
import {
  MAX_CELLS, MAX_LISTED, MAX_ROWS, MAX_TEXT, READ_CANCELLED, SheetLimitError, TOO_MANY_CELLS, TOO_MANY_ROWS, TOO_MANY_TEXTS, TOO_MUCH_TEXT,
} from './limits';

export interface BudgetLimits {
  rows: number;
  cells: number;
  listed: number;
  text: number;
}

export const DEFAULT_LIMITS: BudgetLimits = { rows: MAX_ROWS, cells: MAX_CELLS, listed: MAX_LISTED, text: MAX_TEXT };

export class ReadBudget {
  private rows = 0;
  private cells = 0;
  private text = 0;
  private listed = 0;

  constructor(
    private readonly limits: BudgetLimits = DEFAULT_LIMITS,
    private readonly signal?: AbortSignal,
  ) {}

  /** Before a row is kept. */
  row(): void {
    if (++this.rows > this.limits.rows) throw new SheetLimitError(TOO_MANY_ROWS);
  }

  /** Before `n` cell places are kept (gaps before a cell included). */
  cellPlaces(n: number): void {
    this.cells += n;
    if (this.cells > this.limits.cells) throw new SheetLimitError(TOO_MANY_CELLS);
  }

  /** Before `n` entries of a workbook's lists (shared strings, relationships, sheets) are kept. */
  strings(n: number): void {
    this.listed += n;
    if (this.listed > this.limits.listed) throw new SheetLimitError(TOO_MANY_TEXTS);
  }

  /** Before `n` characters of text are kept. */
  chars(n: number): void {
    this.text += n;
    if (this.text > this.limits.text) throw new SheetLimitError(TOO_MUCH_TEXT);
  }

  /** Throws once the reading has been cancelled. */
  checkCancelled(): void {
    if (this.signal?.aborted) throw new DOMException(READ_CANCELLED, 'AbortError');
  }
}
