import type { OpenRecord } from './open-record';

export interface Feed extends OpenRecord {
  fid: string;
}

export interface Ration extends OpenRecord {
  rid: string;
}

export interface FeedBuy extends OpenRecord {
  id: string;
}

export interface FeedLog extends OpenRecord {
  id: string;
}

export interface FeedCount extends OpenRecord {
  id: string;
}

export interface FeedBag extends OpenRecord {
  id: string;
}
