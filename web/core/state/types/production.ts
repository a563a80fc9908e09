import type { DataRecord } from './open-record';

export type DaySlot = 'am' | 'pm' | '';

export interface EggRecord {
  uid: string;
  date: string;
  count: number;
  broken: number;
  id: string;
  slot: DaySlot;
  by: string | null;
  cid: string | null;
}

export interface MilkRecord {
  uid: string;
  date: string;
  lb: number;
  amount: number;
  unit: string;
  id: string;
  slot: DaySlot;
  by: string | null;
  cid: string | null;
}

export interface HiveInspection {
  uid: string;
  date: string;
  d: DataRecord;
  id: string;
}

export interface MiteCheck {
  uid: string;
  date: string;
  method: string;
  sampled: number;
  mites: number;
  per100: number;
  id: string;
}

export interface DatedRecord {
  uid: string;
  date: string;
  type: string;
  d: DataRecord;
  id: string;
}

/** The month's figures, as the production pages wrote them. */
export type MonthlySnapshot = DataRecord;
