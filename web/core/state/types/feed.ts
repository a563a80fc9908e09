/** The farm's own measure of a feed, such as a scoop. */
export interface FeedMeasure {
  name: string;
  /** Amount of the feed's unit in one. */
  size: number;
}

export interface Feed {
  fid: string;
  name: string;
  unit: 'kg' | 'lb';
  bagSize: number;
  lowDays: number;
  active: boolean;
  per: FeedMeasure | null;
  /** A measure size the farm turned down. */
  perNo: number | null;
}

export interface FeedBuy {
  fid: string;
  date: string;
  bags: number;
  size: number;
  amount: number;
  price: number;
  id: string;
}

export interface Ration {
  rid: string;
  fid: string;
  uids: string[];
  perHead: number;
  active: boolean;
  from: string;
  off: string | null;
}

export interface FeedLog {
  fid: string;
  date: string;
  amount: number;
  note: string;
  id: string;
  uid?: string;
  cid?: string;
  by?: string | null;
  photo?: string;
  qty?: string;
  n?: number;
  at: string;
}

export interface FeedBag {
  fid: string;
  date: string;
  id: string;
  at: string;
  by: string | null;
  cid?: string;
}

export interface FeedCount {
  fid: string;
  date: string;
  amount: number;
  id: string;
}
