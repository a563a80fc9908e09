// A printed document as plain data: the same tables go to the screen, the printer and the PDF.

export interface PrintTable {
  cols: string[];
  /** Relative column widths. */
  widths: number[];
  /** Every row (a table made row by row makes them all when this is read). */
  readonly rows: readonly string[][];
  /** How many rows, when it is known before they are made. */
  readonly size?: number;
  /** Row i alone, when it can be made without the others. */
  readonly rowAt?: (i: number) => readonly string[];
}

/**
 * A table whose rows are made only when asked for, each once: the screen shows the first page of a
 * long list while a printout or a file still gets every row.
 */
export function lazyTable(cols: string[], widths: number[], size: number, make: (i: number) => string[]): PrintTable {
  const made: string[][] = [];
  const rowAt = (i: number): string[] => (made[i] ??= make(i));
  return {
    cols, widths, size, rowAt,
    get rows() {
      return Array.from({ length: size }, (_, i) => rowAt(i));
    },
  };
}

/** How many rows the table has, without making rows that are not made yet. */
export const tableSize = (t: PrintTable): number => t.size ?? t.rows.length;

/** Row i of the table, making only that one where it can. */
export const tableRow = (t: PrintTable, i: number): readonly string[] => (t.rowAt ? t.rowAt(i) : t.rows[i]!);

export interface PrintSection {
  id: string;
  title: string;
  kv?: Array<[string, string]>;
  table?: PrintTable;
  /** Shown when there are no pairs or rows. */
  empty: string;
}

export interface PrintDoc {
  title: string;
  sub: string[];
  sections: PrintSection[];
}

export type RecordSectionId = 'details' | 'holds' | 'treat' | 'health' | 'weights' | 'breed' | 'milk' | 'kids';

/** The sections of an animal's full record, in their printed order. */
export const PRINT_SECTIONS: ReadonlyArray<{ id: RecordSectionId; title: string }> = [
  { id: 'details', title: 'Details' },
  { id: 'holds', title: 'Withdrawal holds' },
  { id: 'treat', title: 'Treatments' },
  { id: 'health', title: 'Health checks & notes' },
  { id: 'weights', title: 'Weights' },
  { id: 'breed', title: 'Breeding & births' },
  { id: 'milk', title: 'Milk' },
  { id: 'kids', title: 'Offspring' },
];

export const sectionTitle = (id: RecordSectionId): string => PRINT_SECTIONS.find((s) => s.id === id)?.title ?? id;
