import type { OpenRecord } from './open-record';

export interface Treatment extends OpenRecord {
  tid: string;
}

export interface MyProduct extends OpenRecord {
  id: string;
}
