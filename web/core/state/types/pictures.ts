import type { OpenRecord } from './open-record';

export interface FarmPicture extends OpenRecord {
  id: string;
}

export interface PhotoSubmission extends OpenRecord {
  id: string;
}
