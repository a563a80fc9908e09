export interface Person {
  pid: string;
  name: string;
  role: 'youth' | 'parent';
  color: string;
  active: boolean;
  program: string;
  club: string;
  birth: string | null;
  grade: unknown;
  county: string;
  state: string;
  startYear: unknown;
  /** The youth's quality-assurance certificate record. */
  yqca: unknown;
}

/** A youth's 4-H or FFA project. */
export interface Project {
  prj: string;
  pid: string;
  name: string;
  program: string;
  species: string;
  uids: string[];
  start: string | null;
  end: string | null;
  active: boolean;
  created: string;
}

export interface Activity {
  aid: string;
  pid: string;
  date: string;
  hours: number;
  category: string;
  text: string;
  uid: string | null;
  level: string;
  code: string;
  group: string;
}

/** A youth's record-book texts of one year, keyed "<pid>|<year>". */
export interface BookNotes {
  pid: string;
  year: string | number;
  goals: unknown[];
  story: string;
  learned: string;
  qa: string;
  /** Record section id -> text. */
  extra: Record<string, unknown>;
}

export interface TaskDone {
  key: string;
  date: string;
  due: string | null;
  note: string;
  /** The device that ticked it. */
  by: string;
  at: string;
}
