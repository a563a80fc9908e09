import type { OpenRecord } from './open-record';

export interface MoneyRow extends OpenRecord {
  mid: string;
}

export interface MoneyItem extends OpenRecord {
  id: string;
}

export interface ProcessingDay extends OpenRecord {
  id: string;
}

export interface Processor extends OpenRecord {
  id: string;
}
