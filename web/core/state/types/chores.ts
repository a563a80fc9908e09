import type { NoteEntry } from './notes';

export type ChoreEvery = 'daily' | 'days' | 'weekly' | 'monthly' | 'once' | 'one' | 'occ';
export type PhotoAsk = 'off' | 'optional' | 'required';

export interface StepTimer {
  mins: number;
  msg?: string;
}

export interface ChoreStep {
  id: string;
  text: string;
  photo?: true;
  who?: string;
  timer?: StepTimer;
}

/** A chore; it is never deleted, only marked gone. */
export interface Chore {
  cid: string;
  title: string;
  note: string;
  every: ChoreEvery;
  n: number;
  wk: number;
  weekdays: unknown[];
  monthDay: number;
  time: unknown;
  slot: '' | 'am' | 'mid' | 'pm';
  assign: string[];
  seasons: string[];
  range: { from: string; to: string } | null;
  cat: unknown;
  lib: unknown;
  gone: unknown;
  photo: unknown;
  count: unknown;
  uid: unknown;
  start: unknown;
  active: unknown;
  created: string;
  loc?: unknown;
  cheer?: unknown;
  fid?: unknown;
  timerOff?: unknown;
  steps?: ChoreStep[];
  feedPhoto?: PhotoAsk;
}

export interface ChoreLibItem {
  id: string;
  cat: string;
  freq: string;
  title: string;
}

/** A chore's completion on one day ("<cid>|<date>"). */
export interface ChoreDone {
  cid: string;
  date: string;
  at: string;
  by: string | null;
  photo: string | null;
  note: string;
  dev: string;
  log?: NoteEntry[];
}

export interface StepTick {
  by: string | null;
  at: string;
  dev: string;
  photo: string | null;
}

export interface ChoreTimer {
  cid: string;
  date: string;
  sid: string;
  end: number;
  msg: string;
  by: string | null;
  dev: string;
  at: string;
  next: string | null;
  stop?: { why: 'done' | 'cancel'; by: string | null; at: string; dev: string };
}

export interface ChoreSkip {
  by: string | null;
  at: string;
}

export interface Cheer {
  cid: string;
  date: string;
  to: string | null;
  by: string | null;
  msg: string;
  at: string;
}

/** A send-back of a completion by a parent. */
export interface ChoreBack {
  id: string;
  cid: string;
  date: string;
  at: string;
  by: string | null;
  to: string | null;
  reason: string;
  photo: string | null;
  doneAt: string;
  redoneAt: string | null;
  note: string;
}

export interface DoneBy {
  date: string;
  time: string;
  pids: string[];
  by: string | null;
  note: string;
  at: string;
  slots?: Partial<Record<'am' | 'mid' | 'pm' | 'any', string>>;
}
