// One week of chores for the report card: each person's marks day by day, the unassigned chores,
// and the farm's eggs, milk and problems of the week.
import { addDays, dayNumber, dayString } from '../../core/dates';
import type { AppState } from '../../core/state/app-state';
import type { Chore } from '../../core/state/types/chores';
import { eggsOnDay, milkOnDay } from '../../core/queries/chore-counts';
import { checkOffOn, doneIndex } from '../../core/queries/chore-schedule/done-index';
import { dueDayNumbers } from '../../core/queries/chore-schedule/due';
import { farmHemisphere } from '../../core/queries/chore-schedule/seasons';
import { emptyTally, onTimePercent, type ReportMark, type Tally } from './marks';
import { problemsBetween } from './problems-by-date';

export interface DayMark {
  d: string;
  m: ReportMark;
  by: string | null;
}

export interface ReportRow {
  cid: string;
  title: string;
  marks: DayMark[];
}

export interface PersonReport {
  pid: string;
  name: string;
  color: string;
  role: string;
  rows: ReportRow[];
  t: Tally;
  pct: number | null;
  helped: number;
}

export interface WeekReport {
  from: string;
  to: string;
  done: boolean;
  people: PersonReport[];
  /** `by`: who checked off the unassigned chores; a null pid is a check-off without a person. */
  anyone: { rows: ReportRow[]; t: Tally; by: { pid: string | null; n: number }[] };
  eggs: number;
  broken: number;
  milkLb: number;
  problems: { n: number; fixed: number; open: number; list: { date: string; kind: string; note: string; fixed: boolean }[] };
}

const LISTED_PROBLEMS = 12;

function rowOf(state: AppState, chore: Chore, from: number, today: number): ReportRow | null {
  const due = new Set(dueDayNumbers(chore, from, from + 6, farmHemisphere(state)));
  if (due.size === 0) return null;
  const checkOffs = doneIndex(state).byChore.get(chore.cid);
  const marks: DayMark[] = [];
  for (let day = from; day < from + 7; day += 1) {
    const d = dayString(day);
    if (!due.has(day)) {
      marks.push({ d, m: '', by: null });
      continue;
    }
    const checkOff = checkOffOn(checkOffs, day);
    if (checkOff) {
      const late = checkOff.localDay !== null && checkOff.localDay > day;
      marks.push({ d, m: late ? 'late' : 'ok', by: checkOff.done.by });
    } else if (state.choreSkip.has(`${chore.cid}|${d}`)) {
      marks.push({ d, m: 'exc', by: null });
    } else {
      marks.push({ d, m: day < today ? 'miss' : 'todo', by: null });
    }
  }
  return { cid: chore.cid, title: chore.title, marks };
}

function tallyOf(rows: readonly ReportRow[]): Tally {
  const t = emptyTally();
  for (const row of rows) for (const { m } of row.marks) if (m) t[m] += 1;
  return t;
}

function byTitle(a: Chore, b: Chore): number {
  return a.title.localeCompare(b.title) || (a.cid < b.cid ? -1 : a.cid > b.cid ? 1 : 0);
}

export function weekReport(state: AppState, monday: string, today: string): WeekReport {
  const from = dayNumber(monday);
  const to = addDays(monday, 6);
  const todayNum = dayNumber(today);
  const chores = [...state.chores.values()].filter((c) => !c.gone && c.every !== 'occ').sort(byTitle);
  const assigned = new Map<string, ReportRow[]>();
  const anyoneRows: ReportRow[] = [];
  for (const chore of chores) {
    const row = rowOf(state, chore, from, todayNum);
    if (!row) continue;
    if (chore.assign.length === 0) anyoneRows.push(row);
    for (const pid of new Set(chore.assign)) {
      const list = assigned.get(pid);
      if (list) list.push(row);
      else assigned.set(pid, [row]);
    }
  }

  const helpers = new Map<string | null, number>();
  for (const row of anyoneRows) {
    for (const mark of row.marks) {
      if (mark.m === 'ok' || mark.m === 'late') helpers.set(mark.by, (helpers.get(mark.by) ?? 0) + 1);
    }
  }
  const by = [...helpers].map(([pid, n]) => ({ pid, n })).sort((a, b) => b.n - a.n);

  const people: PersonReport[] = [];
  for (const person of state.people.values()) {
    const rows = person.active ? assigned.get(person.pid) : undefined;
    if (!rows) continue;
    const t = tallyOf(rows);
    people.push({
      pid: person.pid, name: person.name, color: person.color, role: person.role, rows, t, pct: onTimePercent(t),
      helped: helpers.get(person.pid) ?? 0,
    });
  }
  people.sort((a, b) => (a.role === 'youth') !== (b.role === 'youth') ? (a.role === 'youth' ? -1 : 1) : a.name.localeCompare(b.name));

  let eggs = 0;
  let broken = 0;
  let milk = 0;
  for (let day = from; day < from + 7; day += 1) {
    const d = dayString(day);
    const e = eggsOnDay(state, d);
    eggs += e.total;
    broken += e.broken;
    milk += milkOnDay(state, d).lb;
  }

  const problems = problemsBetween(state, monday, to);
  const fixed = problems.filter((p) => p.fixed).length;
  return {
    from: monday,
    to,
    done: to < today,
    people,
    anyone: { rows: anyoneRows, t: tallyOf(anyoneRows), by },
    eggs,
    broken,
    milkLb: Math.round(milk * 10) / 10,
    problems: {
      n: problems.length,
      fixed,
      open: problems.length - fixed,
      list: problems.slice(0, LISTED_PROBLEMS).map((p) => ({ date: p.date, kind: p.kind, note: p.note, fixed: !!p.fixed })),
    },
  };
}
