// The chore form's values made into the stored chore, with the notice of the first thing wrong.
import { COUNT, typedOrNull } from '../../shared/typed-number';
import { parseDate } from '../../core/dates';
import type { Chore, ChoreEvery, ChoreStep, PhotoAsk } from '../../core/state/types/chores';

export type TimeChoice = 'any' | 'am' | 'mid' | 'pm' | 'own';

/** What the form holds, as typed and ticked. */
export interface ChoreDraft {
  title: string;
  every: ChoreEvery;
  /** Every how many days, as typed. */
  n: string;
  weekdays: number[];
  wk: number;
  /** Day of the month, as typed. */
  monthDay: string;
  time: TimeChoice;
  ownTime: string;
  assign: string[];
  photo: PhotoAsk;
  count: '' | 'eggs' | 'milk' | 'off';
  uid: string | null;
  /** The start as typed; empty for today. */
  start: string;
  cat: string;
  seasons: string[];
  useRange: boolean;
  rangeFrom: string;
  rangeTo: string;
  loc: string;
  note: string;
  cheer: boolean;
  /** Only when the feed choice is shown: null "Don't ask", "" automatic, else a feed id. */
  fid?: string | null;
  /** Only when the feeding picture choice is shown. */
  feedPhoto?: PhotoAsk;
  active: boolean;
  steps: ChoreStep[];
  timerOff: boolean;
}

export type ChoreFields = Omit<Chore, 'cid' | 'created' | 'gone' | 'lib'>;

export type SaveResult = { ok: true; chore: ChoreFields } | { ok: false; title: string; text: string; field: string };

const TIME_RE = /^([01]\d|2[0-3]):[0-5]\d$/;
const MONTH_DAY_RE = /^(\d{1,2})[/-](\d{1,2})$/;

/** "MM-DD" of a typed month and day ("3/5", "11-30"), or null. */
export function readMonthDay(typed: string): string | null {
  const m = MONTH_DAY_RE.exec(typed.trim());
  if (!m) return null;
  const month = Number(m[1]);
  const day = Number(m[2]);
  if (month < 1 || month > 12 || day < 1 || day > 31) return null;
  return `${String(month).padStart(2, '0')}-${String(day).padStart(2, '0')}`;
}

function wholeNumber(typed: string, fallback: number): number {
  const n = typedOrNull(typed, COUNT);
  return n !== null && n > 0 ? n : fallback;
}

/** The refusal, about the form's field `field` (a selector). */
function refuse(title: string, text: string, field: string): SaveResult {
  return { ok: false, title, text, field };
}

/** The chore a saved form makes, or the notice that keeps the form open. */
export function choreFromDraft(draft: ChoreDraft, today: string): SaveResult {
  const title = draft.title.trim();
  if (!title) return refuse('Name the chore', 'Type what the chore is.', '#fTitle');
  const start = draft.start.trim() ? parseDate(draft.start) : today;
  if (!start) return refuse('Start date', 'Type the start date like 10/25/2026.', '#fStart');

  const windowed = draft.every !== 'one' && draft.every !== 'occ';
  let seasons: string[] = [];
  let range: Chore['range'] = null;
  if (windowed && draft.useRange) {
    const from = readMonthDay(draft.rangeFrom);
    const to = readMonthDay(draft.rangeTo);
    if (!from || !to) return refuse('Dates', 'Type the dates like 03/15 and 05/31.', from ? '#fTo' : '#fFrom');
    range = { from, to };
  } else if (windowed) {
    seasons = [...draft.seasons];
  }

  let every = draft.every;
  let weekdays = [...new Set(draft.weekdays)].sort((a, b) => a - b);
  const wk = every === 'weekly' ? Math.max(1, Math.round(draft.wk) || 1) : 1;
  if (every === 'weekly' && weekdays.length === 0) return refuse('Days', 'Tick at least one day of the week.', 'input[name="fDay"]');
  if (every === 'weekly' && weekdays.length === 7 && wk === 1) every = 'daily';
  if (every === 'daily') weekdays = [];

  let slot: Chore['slot'] = '';
  let time: string | null = null;
  if (every !== 'occ') {
    if (draft.time === 'own') {
      if (!TIME_RE.test(draft.ownTime)) return refuse('Time', 'Type the chore\'s own time, or pick Morning / Afternoon / Evening.', '#fOwnTime');
      time = draft.ownTime;
    } else if (draft.time !== 'any') {
      slot = draft.time;
    }
  }

  const assign = [...new Set(draft.assign)];
  if (assign.length > 0) {
    for (const step of draft.steps) if (step.who && !assign.includes(step.who)) assign.push(step.who);
  }

  const chore: ChoreFields = {
    title, note: draft.note.trim(), every, n: wholeNumber(draft.n, 2), wk, weekdays, monthDay: wholeNumber(draft.monthDay, 1),
    time, slot, assign, photo: draft.photo, count: draft.count, uid: draft.uid, start, cat: draft.cat, seasons, range,
    loc: draft.loc.trim(), cheer: draft.cheer, active: draft.active, steps: draft.steps, timerOff: draft.timerOff,
  };
  if (draft.fid !== undefined) chore.fid = draft.fid;
  if (draft.feedPhoto !== undefined) chore.feedPhoto = draft.feedPhoto;
  return { ok: true, chore };
}
