/** A picture of the farm pictures page. */
export interface FarmPicture {
  id: string;
  photo: string;
  date: string;
  at: string;
  dev: string;
  by: string | null;
  uids: string[];
  pids: string[];
  tags: string[];
  note: string;
}

export interface PhotoDecision {
  at: string;
  by: string | null;
  dev: string;
  as: string;
  reason: string;
  uid: string | null;
}

/** A picture a child sent in as an animal's official or tag picture. */
export interface PhotoSubmission {
  id: string;
  at: string;
  dev: string;
  by: string | null;
  uid: string | null;
  kind: 'official' | 'tag';
  photo: string;
  tag: string;
  note: string;
  ear?: 'L' | 'R';
  status: 'waiting' | 'approved' | 'declined';
  decided?: PhotoDecision;
}
