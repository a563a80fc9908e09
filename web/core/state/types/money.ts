export type MoneyKind = 'income' | 'expense';

export interface MoneyRow {
  mid: string;
  pid: string | null;
  date: string;
  kind: MoneyKind;
  category: string;
  amount: number;
  uid: string | null;
  note: string;
  species: string;
  photo: string | null;
  qty: number | null;
  per: string;
  src: string;
  item: string;
  prj: string;
  paidBy: 'member' | 'family' | '';
  split?: string;
  equip?: string;
}

export interface MoneyItem {
  id: string;
  kind: MoneyKind;
  group: string;
  price: number | null;
  on: boolean;
  own: boolean;
  title?: unknown;
  unit?: unknown;
  cat?: unknown;
}

export interface ProcessingDay {
  id: string;
  uid: string;
  date: string;
  list: 'poultry' | 'rabbit' | 'processor';
  ticks: string[];
  start: string | null;
  end: string | null;
  adults: number | null;
  youth: number | null;
  note: string;
  done: boolean;
}

export interface ProcessorQuote {
  id: string;
  date: string;
  text: string;
  amount: number | null;
}

export interface ProcessorRating {
  id: string;
  date: string;
  what: string;
  score: number;
  note: string;
}

export interface Processor {
  id: string;
  name: string;
  phone: string;
  where: string;
  note: string;
  /** Instructions by species. */
  instr: Record<string, string>;
  quotes: ProcessorQuote[];
  ratings: ProcessorRating[];
}
