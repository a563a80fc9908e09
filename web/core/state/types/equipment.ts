import type { OpenRecord } from './open-record';

export interface Equipment extends OpenRecord {
  eid: string;
}
