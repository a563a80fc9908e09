// The report card's marks: what each day of a chore came to, with its sign and word.

export type ReportMark = 'ok' | 'late' | 'exc' | 'miss' | 'todo' | '';

export const MARK_SIGNS: Readonly<Record<ReportMark, string>> = { ok: '✓', late: '⏰', exc: 'E', miss: '✗', todo: '○', '': '' };

export const MARK_WORDS: Readonly<Record<ReportMark, string>> = {
  ok: 'on time', late: 'late', exc: 'excused', miss: 'missed', todo: 'still to do', '': 'not due',
};

export interface Tally {
  ok: number;
  late: number;
  miss: number;
  exc: number;
  todo: number;
}

export function emptyTally(): Tally {
  return { ok: 0, late: 0, miss: 0, exc: 0, todo: 0 };
}

/** The whole percent done on time of the days that count (excused and still-to-do days don't), or null. */
export function onTimePercent(t: Tally): number | null {
  const counted = t.ok + t.late + t.miss;
  return counted === 0 ? null : Math.round((t.ok / counted) * 100);
}
