import type { OpenRecord } from './open-record';

export interface Person extends OpenRecord {
  pid: string;
  name: string;
  role: 'youth' | 'parent';
}

export interface Project extends OpenRecord {
  prj: string;
}

export interface Activity extends OpenRecord {
  aid: string;
}

export interface BookNotes extends OpenRecord {}

export interface TaskDone {
  key: string;
  date: string;
  due: string | null;
  note: string;
  by: string;
  at: string;
}
