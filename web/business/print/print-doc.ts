// A printed document as plain data: the same tables go to the screen, the printer and the PDF.

export interface PrintTable {
  cols: string[];
  /** Relative column widths. */
  widths: number[];
  rows: string[][];
}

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
