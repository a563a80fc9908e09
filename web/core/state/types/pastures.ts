/** A pasture or paddock, keyed by its place path in lower case. */
export interface Paddock {
  loc: string;
  on: boolean;
  m2: number | null;
  unit: 'sqft' | 'ac';
  rest: number | null;
  notes: string;
  at: string;
  dev: string;
}

/** A grazing spell of animals on a place. */
export interface Graze {
  gid: string;
  loc: string;
  uids: string[];
  label: string;
  date: string;
  days: number | null;
  out: string | null;
  /** Species -> head count, whole numbers above 0. */
  heads: Record<string, number>;
  next: string;
  note: string;
  cid: string | null;
  by: string | null;
  at: string;
  dev: string;
  /** Only on a spell split off another: that spell's gid. */
  split?: string;
}

export interface GrassCheck {
  id: string;
  loc: string;
  date: string;
  cm: number | null;
  cond: string;
  photo: string | null;
  note: string;
  by: string | null;
  at: string;
  dev: string;
}
