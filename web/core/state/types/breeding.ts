import type { OpenRecord } from './open-record';

export interface Breeding extends OpenRecord {
  bid: string;
}

export interface Birth extends OpenRecord {
  birthId: string;
}
