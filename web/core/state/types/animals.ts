import type { NoteEntry } from './notes';
import type { OpenRecord } from './open-record';

export interface WeightEntry {
  uid: string;
  date: string;
  kg: number;
  note: string;
  id: string;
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

export interface GalleryPicture extends OpenRecord {
  id: string;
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

export interface BatchCount extends OpenRecord {}
export interface BatchProcessing extends OpenRecord {}
export interface HorseRecord extends OpenRecord {}
export interface ProcessingRecord extends OpenRecord {}
