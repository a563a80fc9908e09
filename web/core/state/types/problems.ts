import type { OpenRecord } from './open-record';

export interface Problem extends OpenRecord {
  id: string;
}

export interface CallRecord extends OpenRecord {
  id: string;
}
