import type { NoteEntry } from './notes';
import type { OpenRecord } from './open-record';

export interface WeightEntry {
  uid: string;
  date: string;
  kg: number;
  note: string;
  id: string;
  /** Head weighed in a group (kg is then the average per head); 0 for one animal. */
  sample: number;
}

export interface UnitNote {
  date: string;
  text: string;
  id: string;
}

export interface HealthEntry extends OpenRecord {
  hid: string;
  date: string;
  kind: string;
  text: string;
  photos: string[];
  log?: NoteEntry[];
}

export interface GalleryPicture {
  id: string;
  caption: string;
  date: string;
  by?: unknown;
  kid?: true;
}

export interface FunPicture {
  id: string;
  date: string;
  by: unknown;
}

export interface UnitMove {
  date: string;
  from: string;
  to: string;
}

export interface TagHistoryEntry {
  tag: string;
  from: string | null;
}

/** A head-count change of a meat batch. */
export interface BatchCount {
  id: string;
  date: string;
  delta: number;
  reason: string;
}

/** One processing day of a meat batch. */
export interface BatchProcessing {
  id: string;
  date: string;
  where: 'processor' | 'farm';
  who: string;
  birds: number;
  liveKg: number | null;
  dressedKg: number | null;
  hours: number | null;
  note: string;
}

/** How a single animal was processed. */
export interface ProcessingRecord {
  where: 'processor' | 'farm';
  who: string;
  liveKg: number | null;
  hangKg: number | null;
  pkgKg: number | null;
  hours: number | null;
  fee: number | null;
  note: string;
}

export interface BoardTerms {
  on: boolean;
  rate: number;
  per: 'day' | 'month';
  start: string | null;
  end: string | null;
  includes: string;
  email: string;
}

export interface FeedRow {
  what: string;
  am: string;
  mid: string;
  pm: string;
  note: string;
}

export interface BlanketRule {
  below: number;
  blanket: string;
}

export interface HorsePaper {
  id: string;
  kind: string;
  number: string;
  vet: string;
  note: string;
  issued: string | null;
  expires: string | null;
  photo: string | null;
}

export interface BoardCharge {
  id: string;
  date: string;
  what: string;
  amount: number;
}

/** The emergency card: the HORSE_CARD_FIELDS as texts, and two picture ids. */
export type HorseCard = Record<string, string | null>;

/** A horse's care record. */
export interface HorseRecord {
  farrierDays: number | null;
  papers: HorsePaper[];
  card: HorseCard;
  board?: BoardTerms;
  turnout?: string;
  apart?: string[];
  feed?: FeedRow[];
  feedFrom?: string;
  feedHist?: { date: string; rows: FeedRow[] }[];
  blanket?: BlanketRule[];
  clipped?: boolean;
  charges?: BoardCharge[];
}
