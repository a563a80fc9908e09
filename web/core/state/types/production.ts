import type { OpenRecord } from './open-record';

export interface EggRecord extends OpenRecord {
  id: string;
}

export interface MilkRecord extends OpenRecord {
  id: string;
}

export interface HiveInspection extends OpenRecord {
  id: string;
}

export interface MiteCheck extends OpenRecord {
  id: string;
}

export interface DatedRecord extends OpenRecord {
  uid: string;
  date: string;
  type: string;
  d: Record<string, unknown>;
  id: string;
}

export interface MonthlySnapshot extends OpenRecord {}
