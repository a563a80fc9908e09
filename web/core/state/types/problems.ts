import type { NoteEntry } from './notes';

export interface ProblemAck {
  by: string | null;
  at: string;
  dev: string;
}

export interface ProblemFix {
  by: string | null;
  at: string;
  dev: string;
  note: string;
  photo: string | null;
}

/** Something broken, loose, hurt or wrong on the farm, reported with a picture. */
export interface Problem {
  id: string;
  at: string;
  dev: string;
  date: string;
  by: string | null;
  kind: string;
  urgency: 'now' | 'today' | 'fyi';
  uid: string | null;
  eid: string | null;
  where: string;
  note: string;
  /** "" once the picture was deleted for good. */
  photo: string;
  ack: ProblemAck | null;
  fixed: ProblemFix | null;
  log?: NoteEntry[];
  noteAt?: string;
  noteBy?: string | null;
}

export interface CallNote {
  made: boolean;
  why: string;
  text: string;
  appt: string | null;
  apptTime: string;
  discarded: boolean;
  at: string;
  dev: string;
}

/** A phone call made from the pages. */
export interface CallRecord {
  id: string;
  uid: string | null;
  role: string;
  name: string;
  number: string;
  at: string;
  dev: string;
  note: CallNote | null;
}
